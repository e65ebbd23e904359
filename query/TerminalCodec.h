#pragma once

#include "base/GbkCodec.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quenlo {

// The command line speaks UTF-8; the engine speaks GBK. This converts at that edge for a whole
// run of queries: ASCII, which both encodings write alike, is passed through; the UTF-8 form of
// other GBK text is kept, as the same table rows come back query after query.
class TerminalCodec {
public:
    using Conversion = GbkConversion;

    // Converts `utf8` into `gbk`; when it is not valid UTF-8 or holds a character that GBK
    // cannot hold, says which and leaves `gbk` as it was. A no-break space (U+00A0) becomes a
    // space.
    Conversion ToGbk(std::string_view utf8, std::string& gbk);

    // The UTF-8 form of GBK text; a view of `gbk` itself or of the kept form.
    std::string_view ToUtf8(std::string_view gbk);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    using KeptText = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
    // A direct-mapped cache in front of the kept forms, by where the text lies: table rows come
    // back at the same address, so a lookup mostly ends with one short compare.
    struct Recent {
        const char* data = nullptr;
        const KeptText::value_type* kept = nullptr;
    };

    Recent* RecentSlot(std::string_view gbk);

    KeptText utf8OfGbk_;
    // Room for every text of the phone table's 1,932 records, and of the other tables' values;
    // made after kRecentAfter conversions, so that a single query does not pay for its pages.
    static constexpr int kRecentBits = 13;
    static constexpr std::size_t kRecentAfter = 1000;
    std::vector<Recent> recent_;
    std::size_t conversions_ = 0;
};

} // namespace quenlo
