#pragma once
// The CSV tables the command reads and writes back: a header naming the columns,
// then a row a line, "," or ";" between the fields, "..." quoting a field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cli::csv {

// The header line without the byte order mark a spreadsheet may put first.
std::string_view bezOznake(std::string_view zaglavlje);

// ";" when the header has a ";" and no ",", else ",".
char separator(std::string_view zaglavlje);

// Fields of one row; "..." quotes a field, "" in it stands for one ". False for a
// quote left open.
bool podeli(std::string_view red, char sep, std::vector<std::string>& polja);

// A field to write, quoted where it holds a separator, a quote or a line break.
std::string polje(const std::string& text, char sep);

// Where the column named `ime` stands in the header (blanks around a name ignored;
// `drugo`, when given, is taken for it too); npos when it is not there.
std::size_t kolona(const std::vector<std::string>& zaglavlje, std::string_view ime,
                   std::string_view drugo = {});

}  // namespace cli::csv
