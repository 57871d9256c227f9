#pragma once

#include <QByteArray>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QPDF;

namespace kl {

// Joins whole PDF documents into one document holding all their pages in
// order, without drawing anything again: the first part is the joined
// document, and the pages of each later one are copied into it with the
// objects they use (fonts, images, resources), through the qpdf library. A
// print run written in several parts (its file written again at each box
// it shows) thus paints each page once.
//
// Each part is read once, when added; the parts are kept in memory as long
// as the joined document copies its streams from them, until clear().
class PdfJoin {
public:
    PdfJoin();
    ~PdfJoin();
    PdfJoin(const PdfJoin&) = delete;
    PdfJoin& operator=(const PdfJoin&) = delete;

    // Adds the pages of `pdf` after those added before. False when the
    // library cannot read it whole (not a PDF, cut short, damaged: anything
    // it reads only by repairing it, a page without a content stream to draw
    // it): the joiner then holds nothing, as a
    // run missing some pages must never be written as if whole.
    [[nodiscard]] bool add(QByteArray pdf);

    // The joined document: the first part unchanged when it is the only one.
    // Empty when the library cannot write it.
    QByteArray document();

    bool empty() const { return !joined_; }
    void clear();

private:
    struct Part;
    bool join(Part& part);
    std::string freeSubsetTag();

    // The later parts, which the joined document copies its streams from
    // when written, and the first, holding the joined document (declared
    // last, so destroyed before them).
    std::vector<std::unique_ptr<Part>> sources_;
    std::unique_ptr<Part> joined_;
    std::set<std::string> subsetTags_;  // those of the joined document's embedded fonts
    int nextTag_ = 0;
};

}  // namespace kl
