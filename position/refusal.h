#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace position {

// Why a text is no position, in a few words for a person ("trailing words",
// "75 minutes"), to be shown after "Not a position: ". Plain data of fixed
// size that costs nothing to copy and owns what it shows: either words of
// static text, or a short text made in its own buffer from a piece of the
// text read and static words.
class Refusal {
  public:
    constexpr Refusal() = default;
    constexpr explicit Refusal(std::string_view words) : words_(words) {}

    // `before`, `piece` and `after` in a row ("75" and " minutes"); when they
    // do not fit the buffer, `otherwise` alone.
    static Refusal Made(std::string_view before, std::string_view piece, std::string_view after,
                        std::string_view otherwise) {
        Refusal r(otherwise);
        const std::size_t size = before.size() + piece.size() + after.size();
        if (size <= kBufferSize) {
            char* out = r.buffer_.data();
            for (const std::string_view part : {before, piece, after}) {
                for (const char c : part) {
                    *out++ = c;
                }
            }
            r.size_ = static_cast<std::uint8_t>(size);
        }
        return r;
    }

    std::string_view Text() const {
        return size_ > 0 ? std::string_view(buffer_.data(), size_) : words_;
    }
    bool Empty() const { return size_ == 0 && words_.empty(); }
    // Makes it empty without rewriting the buffer, which is then unused.
    void Reset() {
        words_ = {};
        size_ = 0;
    }

  private:
    static constexpr std::size_t kBufferSize = 40;

    std::string_view words_;
    std::array<char, kBufferSize> buffer_{};
    std::uint8_t size_ = 0;  // of the text in buffer_, which then replaces words_
};

}  // namespace position
