#include "tools/HelpText.h"

namespace quenlo {

std::string_view HelpText() {
    return R"(Usage: quenlo-find [--format=list|tsv|json|csv] [--header] [--overlay=FILE]
                   [--on=DATE] MODE [TEXT...]
  or:  quenlo-find --batch [--format=tsv|json|csv] [--header] [--overlay=FILE]
                   [--on=DATE] MODE
  or:  quenlo-find --version-info FILE
Look up Chinese codes (mobile segments, area codes, dialling codes, postcodes,
ID-card regions, phone numbers, ID numbers, division codes since 1981) in the
tables built into Quenlo, and write the answer to standard output in UTF-8.

The words after MODE are joined with single spaces into TEXT; they are text
even when they start with "-" (quenlo-find city -10 asks for "-10").

Modes (letter case is ignored):
  mobile    mobile segment 1300000-1399999 (2004 data) -> area code and city
  city      area code (10 or 010) -> city; text: search the city names
  country   dialling code (86 or 0086) -> country; text: search the names
  postcode  postcode -> place; an unknown code falls back to shorter prefixes
  idcard    first six digits of an ID-card number -> region; same fallback
  phone     any Chinese phone number of today, written as address books and
            forms write it -> its type, and province, city, area code and
            carrier where the number tells them: mobile (11 digits, or the
            first 7; 2025 data), landline with its area code (every city that
            dials the code today), 800, 400, 95xxx/96xxx, 12xxx, 110/119/120/122,
            106 text-message, 13-digit IoT and satellite numbers. Allowed:
            +86, 0086 or 86 (also in parentheses), parentheses around the area
            code, spaces, dashes and dots, full-width digits, a leading label
            (手机, 电话, Tel, tel:), an extension (转123, ext 123, x123, #123).
            The carrier is the one the block was first given to: a number
            ported to another carrier cannot be told offline.
  id        resident ID number: 18 characters (the last may be X) or the old
            15 digits, spaces, dashes and full-width digits allowed -> checks
            characters, length, birth date and check character, in this order,
            and gives birth date, sex, age and the region of its first six
            digits in any edition of the division codes since 1981; an unknown
            or outdated region is noted, never a fault
  region    six-digit division code -> every name it had since 1981, with its
            years and successors; text: search the names of every edition
  none      no mode: lists nothing

Options:
  --format=FORMAT      list: the lines of Quenlo's result list (the default for
                       one query); tsv: one record per line, fields separated by
                       TAB (the default for --batch); json: one JSON object per
                       line (JSON Lines); csv: comma-separated values (RFC 4180,
                       CR LF) under a header row
  --header             tsv: write the names of the fields as a first line
  --batch              read one query per line from standard input and write
                       the records of each, in order (see Batches below)
  --overlay=FILE       phone: entries that add to or override the tables (see
                       below); default $XDG_DATA_HOME/quenlo/overlay.tsv where
                       it exists
  --on=DATE            id: take DATE (YYYY-MM-DD) as today, for the age and the
                       latest birth date (default: today on the system clock)
  --version-info FILE  print the version information of an ELF or PE file
  -h, --help           print this help and exit
  --version            print the version, and the data version of each phone
                       table, and exit

Records (tsv, json and csv):
  Every record holds the fields query, status, key, the mode's fields below,
  and message, in this order (json: under these names; csv and tsv --header:
  in a first line of these names).
    mobile    key (area code: 0991), province, city
    city      key (area code: 010), province, city
    country   key (dialling code: 0086), country
    postcode  key, province, place
    idcard    key, province, prefecture, county
    phone     key (segment: 1380013; landline: its area code 0755; other
              kinds: the number), province, city, area_code, carrier, type
              (mobile, landline, tollfree, sharedcost, service, hotline,
              emergency, sms, iot, satellite), extension, note; an area code
              of several cities gives one record per city, the main one first
    id        key (the 18-character number; a 15-digit one upgraded),
              birth_date (YYYY-MM-DD), sex (male or female, in Chinese), age,
              region_code, province, prefecture, county (as named in the birth
              year), region_status
              (current, historical or unknown), region_years (1981-1999;
              2009- while in use), today (historical: the codes that cover its
              area now, "CODE province prefecture county;..."; unknown: the
              prefecture or province of its first digits), reason
    region    key (the code), province, prefecture, county, first_year,
              last_year (empty while in use), level (province, prefecture or
              county), successors ("YEAR CODE names;...")
    none      key
  status is found (a row of the key), search (a row whose place or country
  holds the text), notfound or invalid; the last two come in one record with
  empty fields and the reason, if any, in message. A key or a search gives one
  record per row; an empty text searches for everything. id gives one record,
  valid or invalid: an invalid number names its first failing part in reason
  (chars, length, date, checksum) and message, with the fields read so far; a
  valid one may carry a note on its region in message.

Control characters of the query (C0, DEL, C1 U+0080-U+009F) and the line and
paragraph separators U+2028, U+2029 stay on one line and away from the
terminal: tsv and list write TAB, LF and CR as \t, \n, \r, the others as \xHH
(U+0085 as \x85) and \u2028, \u2029; tsv also writes a backslash as \\ and a
double quote as \"; json escapes as JSON does, these too (\u0085). csv quotes
a field that holds a comma, a quote, CR or LF, and writes a field that starts
with =, +, -, @, TAB or CR after a single quote, so that a spreadsheet does
not run it as a formula.

Batches:
  Standard input is UTF-8, or UTF-16 when it starts with a UTF-16 byte-order
  mark (as spreadsheets export "Unicode text"); lines end with LF or CR LF.
  Every line gives at least one record, whose query is the line as it was. A
  byte-order mark at the start of a line is not looked up but is echoed, except
  the file's own before the first line. These lines give one invalid record:
  a blank line (spaces and control characters only); a line that is not UTF-8
  or holds a character that GBK cannot hold; a line longer than 65536 bytes,
  which is read past, not held, and echoed as its first 64 bytes and an
  ellipsis (U+2026). The last two are noted with their line numbers on
  standard error, the first 5 of them, then a count. Records are written out
  whenever the batch waits for input. SIGTERM, SIGINT and SIGHUP end a batch
  between two records.

Overlay (phone): a UTF-8 file of TAB-separated lines whose first line is the
header kind, key, province, city, area_code, carrier, note. kind is mobile
(key: a seven-digit segment) or landline (key: an area code with its 0); lines
starting with # are comments. An answer from the overlay says so in message.
A malformed line is named with its number on standard error, and the run
ends with status 2.

Exit status:
  0  a row was listed, or an ID number is valid (--batch: for every query)
  1  nothing was listed, or the answer was a message (--batch: for any query)
  2  a usage error, a table or file that cannot be read, output that cannot
     be written, or no memory left; the records already made are written first
  141  the reader of the output went away (a closed pipe, as in | head): the
     run ends quietly, as a shell reports a program ended by SIGPIPE
  128+N  the run was stopped by signal N (143 SIGTERM, 130 SIGINT, 129 SIGHUP)
)";
}

} // namespace quenlo
