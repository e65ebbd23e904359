#include "tools/HelpText.h"

namespace quenlo {

std::string_view HelpText() {
    return R"(Usage: quenlo-find [--format=list|tsv|json] MODE [TEXT...]
  or:  quenlo-find --batch [--format=tsv|json] MODE
  or:  quenlo-find --version-info FILE
Look up Chinese codes (mobile segments, area codes, dialling codes, postcodes,
ID-card regions, phone numbers) in the tables built into Quenlo, and write the
answer to standard output in UTF-8.

The words after MODE are joined with single spaces into TEXT; they are text
even when they start with "-" (quenlo-find city -10 asks for "-10").

Modes (letter case is ignored):
  mobile    mobile segment 1300000-1399999 (2004 data) -> area code and city
  city      area code (10 or 010) -> city; text: search the city names
  country   dialling code (86 or 0086) -> country; text: search the names
  postcode  postcode -> place; an unknown code falls back to shorter prefixes
  idcard    first six digits of an ID-card number -> region; same fallback
  phone     any Chinese mobile number of today (11 digits, or the first 7) or a
            landline with its area code (010-12345678); spaces, dashes and a
            +86, 0086 or 86 prefix are allowed -> province, city, area code,
            carrier
  none      no mode: lists nothing

Options:
  --format=FORMAT      list: the lines of Quenlo's result list (the default for
                       one query); tsv: one record per line, fields separated by
                       TAB (the default for --batch); json: one JSON object per
                       line (JSON Lines)
  --batch              read one query per line from standard input (UTF-8, LF or
                       CR LF) and write the records of each, in order
  --version-info FILE  print the version information of an ELF or PE file
  -h, --help           print this help and exit
  --version            print the version and exit

Records (tsv and json):
  Every record holds the fields query, status, key, the mode's fields below,
  and message, in this order (json: under these names).
    mobile    key (area code: 0991), province, city
    city      key (area code: 010), province, city
    country   key (dialling code: 0086), country
    postcode  key, province, place
    idcard    key, province, prefecture, county
    phone     key (segment: 1380013; landline: its area code 0755), province,
              city, area_code, carrier
    none      key
  status is found (a row of the key), search (a row whose place or country
  holds the text), notfound or invalid; the last two come in one record with
  empty fields and the reason, if any, in message. A key or a search gives one
  record per row; an empty text searches for everything.

Control characters of the query stay on one line: tsv and list write TAB, LF
and CR as \t, \n, \r and the others as \xHH; tsv writes a backslash as \\;
json escapes as JSON does. In a batch, a line that is not UTF-8 or holds a
character that GBK cannot hold gives an invalid record, and its number is
reported on standard error.

Exit status:
  0  a row was listed (--batch: for every query)
  1  nothing was listed, or the answer was a message (--batch: for any query)
  2  a usage error, a table or file that cannot be read, or output that cannot
     be written
)";
}

} // namespace quenlo
