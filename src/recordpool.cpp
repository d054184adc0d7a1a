#include "recordpool.h"

#include <algorithm>
#include <functional>
#include <new>

recordpool::~recordpool() {
  for (std::size_t i = 0; i < count_; ++i) delete blocks_[i];
  delete[] blocks_;
}

stud *recordpool::take() {
  if (open_ == nullptr && !addblock()) return nullptr;
  block &b = *open_;
  stud *rec = b.spare;
  if (rec != nullptr) {
    b.spare = rec->next;
  } else {
    rec = &b.recs[b.fresh++];
  }
  if (++b.used == block::kRecords) close(&b);
  *rec = stud();
  return rec;
}

void recordpool::give(stud *rec) {
  block *b = owner(rec);
  rec->next = b->spare;
  b->spare = rec;
  if (b->used-- == block::kRecords) open(b);
  if (b->used == 0) dropblock(b);
}

// A new block among the open ones, and in blocks_ at its place; false when
// memory runs out for either, with nothing taken.
bool recordpool::addblock() {
  auto *b = new (std::nothrow) block;
  if (b == nullptr) return false;
  if (count_ == room_) {
    const std::size_t room = room_ == 0 ? 16 : room_ * 2;
    auto **grown = new (std::nothrow) block *[room];
    if (grown == nullptr) {
      delete b;
      return false;
    }
    std::copy(blocks_, blocks_ + count_, grown);
    delete[] blocks_;
    blocks_ = grown;
    room_ = room;
  }
  block **at = std::upper_bound(blocks_, blocks_ + count_, b, std::less<>());
  std::copy_backward(at, blocks_ + count_, blocks_ + count_ + 1);
  *at = b;
  ++count_;
  open(b);
  return true;
}

// Gives back b, which holds no record in use; blocks_ goes with the last.
void recordpool::dropblock(block *b) {
  close(b);
  block **at = std::lower_bound(blocks_, blocks_ + count_, b, std::less<>());
  std::copy(at + 1, blocks_ + count_, at);
  --count_;
  delete b;
  if (count_ > 0) return;
  delete[] blocks_;
  blocks_ = nullptr;
  room_ = 0;
}

// The block whose records rec is among: the last that begins before it.
recordpool::block *recordpool::owner(const stud *rec) const {
  const auto *after = std::upper_bound(
      blocks_, blocks_ + count_, rec,
      [](const stud *r, const block *b) { return std::less<>()(r, static_cast<const void *>(b)); });
  return after[-1];
}

void recordpool::open(block *b) {
  b->prevopen = nullptr;
  b->nextopen = open_;
  if (open_ != nullptr) open_->prevopen = b;
  open_ = b;
}

void recordpool::close(block *b) {
  if (b->prevopen != nullptr) b->prevopen->nextopen = b->nextopen;
  if (b->nextopen != nullptr) b->nextopen->prevopen = b->prevopen;
  if (open_ == b) open_ = b->nextopen;
  b->prevopen = nullptr;
  b->nextopen = nullptr;
}
