#pragma once

#include <bit>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace kl::db {

// Fixed-size memory blocks for recordset rows, kept for reuse when a
// recordset closes: a program opens and closes recordsets all the time, and
// touching fresh memory costs far more than the copying itself. Up to
// kCachedBytes of released blocks are kept; the rest go back to the system.
class BlockPool {
public:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    static constexpr std::size_t kCachedBytes = 64u * 1024u * 1024u;

    static void* take();
    static void give(void* block);
};

// A growable array of trivially copyable values in pool blocks: growing
// never moves what is already there.
template <typename T>
class BlockArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    // A power of two, so that finding an element takes no division.
    static constexpr std::size_t kPerBlock = std::bit_floor(BlockPool::kBlockSize / sizeof(T));

    BlockArray() = default;
    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;
    BlockArray(BlockArray&& o) noexcept : blocks_(std::move(o.blocks_)), size_(o.size_) { o.size_ = 0; }
    BlockArray& operator=(BlockArray&& o) noexcept {
        if (this != &o) {
            clear();
            blocks_ = std::move(o.blocks_);
            size_ = o.size_;
            o.size_ = 0;
        }
        return *this;
    }
    ~BlockArray() { clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return blocks_[i / kPerBlock][i % kPerBlock]; }
    const T& operator[](std::size_t i) const { return blocks_[i / kPerBlock][i % kPerBlock]; }
    T& back() { return (*this)[size_ - 1]; }

    void push_back(const T& value) {
        if (size_ == blocks_.size() * kPerBlock) blocks_.push_back(static_cast<T*>(BlockPool::take()));
        blocks_[size_ / kPerBlock][size_ % kPerBlock] = value;
        ++size_;
    }
    void clear() {
        for (T* b : blocks_) BlockPool::give(b);
        blocks_.clear();
        size_ = 0;
    }

private:
    std::vector<T*> blocks_;
    std::size_t size_ = 0;
};

}  // namespace kl::db
