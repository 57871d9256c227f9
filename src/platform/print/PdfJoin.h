#pragma once

#include <QByteArray>

#include <vector>

namespace kl {

// Joins whole PDF documents written by Qt's PDF writer into one document
// holding all their pages in order, without drawing anything again: each
// part's objects are copied, numbered after the parts before it, under one
// page tree. A print run written in several parts (its file written again
// at each box it shows) thus paints each page once.
//
// Only the layout the writer produces is taken (a cross-reference table, a
// catalog holding only its page tree, a page tree holding only its pages):
// add() refuses anything else, so that a writer of another layout is never
// joined into a damaged file.
class PdfJoin {
public:
    // Adds the pages of `pdf` after those added before. False, and nothing
    // added, when the document is not of the writer's layout.
    bool add(const QByteArray& pdf);

    // The joined document: the first part unchanged when it is the only one.
    QByteArray document() const;

    bool empty() const { return parts_ == 0; }
    void clear();

private:
    int parts_ = 0;
    QByteArray single_;                // the first part as it was written
    QByteArray header_;                // the first part's header lines
    QByteArray info_;                  // the first part's information dictionary
    QByteArray procSet_;               // its page tree's procedure sets
    std::vector<QByteArray> objects_;  // object n + kFirstObject, renumbered
    std::vector<int> pages_;           // the page objects, in order
};

}  // namespace kl
