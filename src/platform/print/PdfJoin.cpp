#include "platform/print/PdfJoin.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <utility>

namespace kl {

struct PdfJoin::Part {
    QByteArray bytes;  // the library reads the part from them, never copying them
    QPDF pdf;
};

namespace {

// An embedded font's subset is named "/ABCDEF+Font": six capitals and a
// plus sign before the font's own name.
bool isSubsetName(const std::string& name) {
    if (name.size() < 9 || name[0] != '/' || name[7] != '+') return false;
    for (int i = 1; i <= 6; ++i)
        if (name[i] < 'A' || name[i] > 'Z') return false;
    return true;
}

// A page is drawn by its content: one stream, or an array of streams read
// one after the other. Anything else (another kind of object, a reference to
// an object that is not there) leaves the page blank in the joined document.
bool hasContent(QPDFObjectHandle page) {
    QPDFObjectHandle contents = page.getKey("/Contents");
    if (contents.isStream()) return true;
    if (!contents.isArray() || contents.getArrayNItems() == 0) return false;
    for (QPDFObjectHandle item : contents.getArrayAsVector())
        if (!item.isStream()) return false;
    return true;
}

}  // namespace

PdfJoin::PdfJoin() = default;
PdfJoin::~PdfJoin() = default;

bool PdfJoin::add(QByteArray pdf) {
    auto part = std::make_unique<Part>();
    part->bytes = std::move(pdf);
    bool joined = false;
    try {
        // Warnings are read back below, not printed.
        part->pdf.setSuppressWarnings(true);
        part->pdf.processMemoryFile("stampa", part->bytes.constData(), size_t(part->bytes.size()));
        joined = join(*part);
    } catch (const std::exception&) {
        joined = false;
    }
    if (!joined) {
        clear();
        return false;
    }
    if (joined_)
        sources_.push_back(std::move(part));
    else
        joined_ = std::move(part);
    return true;
}

bool PdfJoin::join(Part& part) {
    // Every object is read here, so that a part the library could read only
    // by repairing it is refused before anything of it is joined.
    const std::vector<QPDFObjectHandle> objects = part.pdf.getAllObjects();
    const std::vector<QPDFObjectHandle> pages = part.pdf.getAllPages();
    if (pages.empty() || part.pdf.anyWarnings()) return false;
    for (const QPDFObjectHandle& page : pages)
        if (!hasContent(page)) return false;

    // Each part's writer names its font subsets on its own, so two parts
    // give the same name to different subsets; in one file each subset
    // must have a name of its own, or a reader may draw one part's text
    // with another part's glyphs.
    for (QPDFObjectHandle object : objects) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/FontDescriptor")) continue;
        QPDFObjectHandle name = object.getKey("/FontName");
        if (!name.isName() || !isSubsetName(name.getName())) continue;
        std::string tag = name.getName().substr(1, 6);
        if (joined_ && subsetTags_.count(tag) > 0) {
            tag = freeSubsetTag();
            object.replaceKey("/FontName", QPDFObjectHandle::newName('/' + tag + name.getName().substr(7)));
        }
        subsetTags_.insert(tag);
    }
    // A reader knows a font by its /BaseFont, which Qt's writer leaves
    // without the subset's tag: every font of a subset takes the subset's
    // name, so that no two subsets of the file share one.
    for (QPDFObjectHandle object : objects) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font")) continue;
        QPDFObjectHandle descriptor = object.getKey("/FontDescriptor");
        QPDFObjectHandle descendants = object.getKey("/DescendantFonts");
        if (!descriptor.isDictionary() && descendants.isArray() && descendants.getArrayNItems() == 1) {
            QPDFObjectHandle descendant = descendants.getArrayItem(0);
            if (descendant.isDictionary()) descriptor = descendant.getKey("/FontDescriptor");
        }
        if (!descriptor.isDictionary()) continue;
        QPDFObjectHandle name = descriptor.getKey("/FontName");
        if (name.isName() && isSubsetName(name.getName())) object.replaceKey("/BaseFont", name);
    }
    if (!joined_) return true;

    // Copied with all they use; what several pages share is copied once.
    QPDFPageDocumentHelper document(joined_->pdf);
    for (const QPDFObjectHandle& page : pages) document.addPage(QPDFPageObjectHelper(page), false);
    return true;
}

std::string PdfJoin::freeSubsetTag() {
    for (;;) {
        std::string tag(6, 'A');
        int n = nextTag_++;
        for (int i = 5; i >= 0; --i, n /= 26) tag[i] = char('A' + n % 26);
        if (subsetTags_.count(tag) == 0) return tag;
    }
}

QByteArray PdfJoin::document() {
    if (!joined_) return {};
    if (sources_.empty()) return joined_->bytes;
    try {
        QPDFWriter writer(joined_->pdf);
        writer.setOutputMemory();
        // The streams go as the parts' writer wrote them, neither decoded
        // nor compressed again; every object stays readable on its own.
        writer.setCompressStreams(false);
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setObjectStreamMode(qpdf_o_disable);
        // The file's identifier follows from what it holds, not from the
        // time it is written.
        writer.setDeterministicID(true);
        writer.write();
        if (joined_->pdf.anyWarnings()) return {};
        for (const auto& source : sources_)
            if (source->pdf.anyWarnings()) return {};
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception&) {
        return {};
    }
}

void PdfJoin::clear() {
    joined_.reset();
    sources_.clear();
    subsetTags_.clear();
    nextTag_ = 0;
}

}  // namespace kl
