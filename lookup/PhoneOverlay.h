#pragma once

#include "lookup/PhoneTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quenlo {

// What is wrong with a line of an overlay file.
enum class OverlayProblem {
    BadHeader,       // line 1 is not the header
    FieldCount,      // not the header's seven fields
    UnknownKind,     // kind is neither "mobile" nor "landline"
    BadSegment,      // mobile key: not seven digits starting with 1
    BadAreaCode,     // landline key or an area_code field: not 010, 02x, or 0 and 3 digits
    RepeatedSegment, // a mobile key given on an earlier line
    NotGbk,          // text that is not UTF-8 or that GBK cannot hold
};

// "the first line is not the header ..." (English, for the command line's error output).
std::string_view OverlayProblemText(OverlayProblem problem);

struct OverlayError {
    std::size_t Line; // from 1
    OverlayProblem Problem;
};

// Entries that add to or override the shipped phone tables, read from a UTF-8 TSV file:
//
//   kind      key      province  city    area_code  carrier  note      (the header line)
//   mobile    1700123  广东省    深圳市  0755       联通虚拟  our PBX
//   landline  0851     贵州省    贵阳市  0851
//
// A mobile key is a seven-digit segment, a landline key an area code with its 0; lines starting
// with "#" and empty lines are skipped. The landline entries of a code replace every shipped city
// of that code, in the file's order.
class PhoneOverlay {
public:
    // Converts a UTF-8 field to GBK; false where it cannot.
    using ToGbk = std::function<bool(std::string_view utf8, std::string& gbk)>;

    PhoneOverlay() = default;
    PhoneOverlay(PhoneOverlay&&) noexcept = default;
    PhoneOverlay& operator=(PhoneOverlay&&) noexcept = default;

    // The overlay in `in`, or the first line that is wrong.
    static std::variant<PhoneOverlay, OverlayError> Read(std::istream& in, const ToGbk& toGbk);

    bool Empty() const { return entries_.empty(); }
    std::size_t EntryCount() const { return entries_.size(); }

    // The entry of a segment, or nothing.
    const PhoneRecord* FindMobile(std::int32_t segment) const;
    // The entries of an area code (with its 0), in the file's order; empty for none.
    std::span<const PhoneRecord> FindLandline(std::string_view areaCode) const;

    std::span<const std::int32_t> Segments() const { return segments_; }
    // The area codes with entries, each once.
    std::vector<std::string_view> AreaCodes() const;

private:
    struct Entry {
        bool Mobile;
        std::string Key, Province, City, AreaCode, Carrier, Note;
        std::size_t Line;
    };

    std::variant<Entry, OverlayProblem> ReadEntry(std::string_view line, std::size_t number,
                                                  const ToGbk& toGbk) const;
    std::size_t Index();

    std::vector<Entry> entries_;
    std::vector<std::int32_t> segments_; // mobile keys, ascending
    std::vector<PhoneRecord> mobile_;    // in the order of segments_
    std::vector<PhoneRecord> landline_;  // by area code, then by line
};

} // namespace quenlo
