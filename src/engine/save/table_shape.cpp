#include "engine/save/table_shape.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {

/// A word, a name or a sign of SQL, as SQLite reads it.
struct Token {
    std::string text;
    bool quoted = false;
    bool operator==(const Token&) const = default;
};

bool partOfWord(char c) {
    // SQLite takes any byte of a character beyond ASCII as a letter.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

/// SQLite tells names and keywords apart without regard to the case of ASCII letters.
std::string folded(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

/// Skips spaces and comments from `at`, and gives where the next token starts.
std::size_t skipBlank(std::string_view sql, std::size_t at) {
    while (at < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[at])))
            ++at;
        else if (sql.substr(at, 2) == "--")
            at = std::min(sql.find('\n', at), sql.size());
        else if (sql.substr(at, 2) == "/*")
            at = std::min(sql.find("*/", at + 2), sql.size() - 2) + 2;
        else
            break;
    }
    return std::min(at, sql.size());
}

/// A quoted name from `at`, its closing quote doubled where it stands in the name. Unclosed, it runs to the end.
Token quotedAt(std::string_view sql, std::size_t& at) {
    const char open = sql[at];
    const char close = open == '[' ? ']' : open;
    Token token{.quoted = true};
    for (++at; at < sql.size(); ++at) {
        if (sql[at] != close)
            token.text += sql[at];
        else if (close != ']' && at + 1 < sql.size() && sql[at + 1] == close)
            token.text += sql[++at];
        else {
            ++at;
            break;
        }
    }
    token.text = folded(token.text);
    return token;
}

std::vector<Token> tokens(std::string_view sql) {
    std::vector<Token> found;
    for (std::size_t at = skipBlank(sql, 0); at < sql.size(); at = skipBlank(sql, at)) {
        if (std::string_view("\"'`[").find(sql[at]) != std::string_view::npos) {
            found.push_back(quotedAt(sql, at));
        } else if (partOfWord(sql[at])) {
            const std::size_t start = at;
            while (at < sql.size() && partOfWord(sql[at]))
                ++at;
            found.push_back({folded(std::string(sql.substr(start, at - start)))});
        } else {
            found.push_back({std::string(1, sql[at++])});
        }
    }
    return found;
}

} // namespace

bool sameShape(std::string_view statement, std::string_view shape) {
    const std::vector<Token> made = tokens(statement);
    const std::vector<Token> wanted = tokens(shape);
    return std::ranges::equal(made, wanted, [](const Token& each, const Token& want) {
        return each.text == want.text && (want.quoted || !each.quoted);
    });
}

} // namespace engine
