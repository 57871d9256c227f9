#include "platform/print/PrintJob.h"

namespace kl {

namespace {

template <typename T>
std::vector<T> itemsOf(const std::vector<PageItem>& items) {
    std::vector<T> out;
    for (const PageItem& item : items) {
        if (const T* p = std::get_if<T>(&item)) out.push_back(*p);
    }
    return out;
}

}  // namespace

std::vector<TextItem> PrintPage::texts() const { return itemsOf<TextItem>(items); }
std::vector<ShapeItem> PrintPage::shapes() const { return itemsOf<ShapeItem>(items); }
std::vector<PictureItem> PrintPage::pictures() const { return itemsOf<PictureItem>(items); }

}  // namespace kl
