#pragma once

class QTableView;

namespace kl {

// Widens each shown column of the grid that is narrower than its heading
// to the heading's width (in bold, as the header paints the headings of a
// chosen row's columns), so that no heading is cut at both ends; wider
// columns keep their width. Call it once the grid's columns, headings and
// widths are set.
void widenToHeadings(QTableView& grid);

}  // namespace kl
