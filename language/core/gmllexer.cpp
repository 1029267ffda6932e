/*
 * Splits GML source bytes into tokens, each with a start, length, kind and flags. The flags mark a
 * token that begins a line, a string or comment that is unterminated, and a number that is
 * malformed or runs into a name. The constructor places the scan at an offset and works out
 * whether it begins a line. lex then appends up to a given number of tokens, each read by lexOne,
 * which picks a scanner by the first byte. Compile-time tables classify bytes, give operator
 * characters their forms and index reserved words by first letter.
 */
#include "language/core/gmllexer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace zarvane {

namespace {

// Every byte up to the space, control bytes and zero included, is Blank. Bytes of 0x80 and above
// are Other, so non-ASCII letters never form names.
enum CharClass : quint8 { Blank, Letter, Digit, Other };

constexpr std::array<quint8, 256> kCharClass = [] {
    std::array<quint8, 256> t {};
    for (int c = 0; c < 256; ++c) {
        if (c <= ' ')
            t[c] = Blank;
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
            t[c] = Letter;
        else if (c >= '0' && c <= '9')
            t[c] = Digit;
        else
            t[c] = Other;
    }
    return t;
}();

bool isLetter(uchar c)
{
    return kCharClass[c] == Letter;
}

bool isNameChar(uchar c)
{
    return kCharClass[c] == Letter || kCharClass[c] == Digit;
}

bool isHexDigit(uchar c)
{
    // OR-ing in 0x20 folds ASCII upper case to lower, so 'A' to 'F' and 'a' to 'f' both match.
    return kCharClass[c] == Digit || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}

// The kinds of an ASCII character as an operator on its own, followed by
// "=", and doubled; Unknown where there is none.
struct OperatorForms {
    GmlTokenKind single;
    GmlTokenKind withEqual;
    GmlTokenKind doubled;
};

constexpr std::array<OperatorForms, 256> kOperatorForms = [] {
    using K = GmlTokenKind;
    std::array<OperatorForms, 256> t {};
    t.fill({ K::Unknown, K::Unknown, K::Unknown });
    t['('] = { K::LeftParen, K::Unknown, K::Unknown };
    t[')'] = { K::RightParen, K::Unknown, K::Unknown };
    t[']'] = { K::RightBracket, K::Unknown, K::Unknown };
    t['{'] = { K::LeftBrace, K::Unknown, K::Unknown };
    t['}'] = { K::RightBrace, K::Unknown, K::Unknown };
    t[','] = { K::Comma, K::Unknown, K::Unknown };
    t[';'] = { K::Semicolon, K::Unknown, K::Unknown };
    t['?'] = { K::Question, K::Unknown, K::Unknown };
    t['~'] = { K::Tilde, K::Unknown, K::Unknown };
    t['%'] = { K::Percent, K::Unknown, K::Unknown };
    t[':'] = { K::Colon, K::ColonAssign, K::Unknown };
    t['='] = { K::Assign, K::Equal, K::Unknown };
    t['!'] = { K::Bang, K::NotEqual, K::Unknown };
    t['+'] = { K::Plus, K::PlusAssign, K::PlusPlus };
    t['-'] = { K::Minus, K::MinusAssign, K::MinusMinus };
    t['*'] = { K::Star, K::StarAssign, K::Unknown };
    t['|'] = { K::Pipe, K::PipeAssign, K::OrOr };
    t['&'] = { K::Amp, K::AmpAssign, K::AndAnd };
    t['^'] = { K::Caret, K::CaretAssign, K::XorXor };
    t['<'] = { K::Less, K::LessEqual, K::ShiftLeft };
    t['>'] = { K::Greater, K::GreaterEqual, K::ShiftRight };
    return t;
}();

struct ReservedWord {
    std::string_view word;
    GmlTokenKind kind;
};

// Ordered by first letter, for kReservedByLetter.
constexpr ReservedWord kReservedWords[] = {
    { "all", GmlTokenKind::All },
    { "and", GmlTokenKind::And },
    { "begin", GmlTokenKind::Begin },
    { "break", GmlTokenKind::Break },
    { "case", GmlTokenKind::Case },
    { "continue", GmlTokenKind::Continue },
    { "do", GmlTokenKind::Do },
    { "div", GmlTokenKind::Div },
    { "default", GmlTokenKind::Default },
    { "else", GmlTokenKind::Else },
    { "end", GmlTokenKind::End },
    { "enum", GmlTokenKind::Enum },
    { "exit", GmlTokenKind::Exit },
    { "for", GmlTokenKind::For },
    { "global", GmlTokenKind::Global },
    { "globalvar", GmlTokenKind::GlobalVar },
    { "if", GmlTokenKind::If },
    { "mod", GmlTokenKind::Mod },
    { "not", GmlTokenKind::Not },
    { "noone", GmlTokenKind::Noone },
    { "or", GmlTokenKind::Or },
    { "other", GmlTokenKind::Other },
    { "return", GmlTokenKind::Return },
    { "repeat", GmlTokenKind::Repeat },
    { "self", GmlTokenKind::Self },
    { "switch", GmlTokenKind::Switch },
    { "then", GmlTokenKind::Then },
    { "until", GmlTokenKind::Until },
    { "var", GmlTokenKind::Var },
    { "while", GmlTokenKind::While },
    { "with", GmlTokenKind::With },
    { "xor", GmlTokenKind::Xor },
};

// The length of "globalvar"; kindOfWord rejects longer words without searching.
constexpr qsizetype kLongestReservedWord = 9;

// For each letter "a" to "z", where the words beginning with it start in
// kReservedWords; the next letter's entry is where they end.
constexpr std::array<quint8, 27> kReservedByLetter = [] {
    // Steps past the entries of each letter in turn. Words out of first-letter order would leave
    // the final index short, which the static_assert catches.
    std::array<quint8, 27> first {};
    quint8 i = 0;
    for (int letter = 0; letter < 26; ++letter) {
        first[letter] = i;
        while (i < std::size(kReservedWords) && kReservedWords[i].word[0] == 'a' + letter)
            ++i;
    }
    first[26] = i;
    return first;
}();
static_assert(kReservedByLetter[26] == std::size(kReservedWords), "words out of order");

} // namespace

bool GmlLexer::isNameByte(uchar c)
{
    return isNameChar(c);
}

GmlTokenKind GmlLexer::kindOfWord(QByteArrayView word)
{
    // Every reserved word is lower case, 2 to 9 letters long.
    if (word.size() < 2 || word.size() > kLongestReservedWord || word[0] < 'a' || word[0] > 'z')
        return GmlTokenKind::Name;
    // Only the first letter's slice is compared: for "while", letter 22 selects entries
    // kReservedByLetter[22] to [23], that is "while" and "with".
    const int letter = word[0] - 'a';
    const std::string_view name(word.data(), size_t(word.size()));
    for (int i = kReservedByLetter[letter]; i < kReservedByLetter[letter + 1]; ++i) {
        if (kReservedWords[i].word == name)
            return kReservedWords[i].kind;
    }
    return GmlTokenKind::Name;
}

GmlLexer::GmlLexer(QByteArrayView text, qsizetype from)
    : m_text(text.data())
    , m_size(text.size())
    , m_pos(from)
{
    // A byte-order mark is no text of the script's.
    const qsizetype first = m_size >= 3 && std::memcmp(m_text, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    m_pos = std::max(m_pos, first);
    qsizetype i = m_pos;
    // Walks back over blank bytes but not across a newline. Reaching the text's start or a newline
    // means only blanks precede the offset on its line.
    while (i > first && m_text[i - 1] != '\n' && kCharClass[uchar(m_text[i - 1])] == Blank)
        --i;
    m_atLineStart = i == first || m_text[i - 1] == '\n';
}

bool GmlLexer::skipBlanks()
{
    bool newLine = false;
    // A newline among the blanks lets lex mark the next token as first on its line.
    while (m_pos < m_size && kCharClass[uchar(m_text[m_pos])] == Blank) {
        newLine |= m_text[m_pos] == '\n';
        ++m_pos;
    }
    return newLine;
}

bool GmlLexer::lex(std::vector<GmlToken> &out, qsizetype count)
{
    // Returns false if the text ends before count tokens are read. The line-start flag set by the
    // constructor applies to the first token only and is cleared after each token.
    for (; count > 0; --count) {
        if (skipBlanks())
            m_atLineStart = true;
        if (m_pos >= m_size)
            return false;
        const qsizetype start = m_pos;
        quint8 flags = m_atLineStart ? TokenAtLineStart : 0;
        const GmlTokenKind kind = lexOne(flags);
        out.push_back(GmlToken { quint32(start), quint32(m_pos - start), kind, flags });
        m_atLineStart = false;
    }
    return true;
}

GmlTokenKind GmlLexer::lexOne(quint8 &flags)
{
    const uchar c = uchar(m_text[m_pos]);
    // A name runs over letters and digits and is then matched against reserved words, so "if2" is
    // a Name.
    switch (kCharClass[c]) {
    case Letter: {
        const qsizetype start = m_pos++;
        while (m_pos < m_size && isNameChar(uchar(m_text[m_pos])))
            ++m_pos;
        return kindOfWord(QByteArrayView(m_text + start, m_pos - start));
    }
    case Digit:
        return lexNumber(flags);
    default:
        break;
    }
    switch (c) {
    case '"':
    case '\'':
        return lexString(char(c), flags);
    case '/':
        return lexSlash(flags);
    case '[':
        return lexBracket();
    case '#':
        return lexHash();
    case '$':
        return lexNumber(flags);
    // A dot before a digit starts a number such as ".5": lexNumber finds no leading digits, then
    // takes the point and "5".
    case '.':
        if (m_pos + 1 < m_size && kCharClass[uchar(m_text[m_pos + 1])] == Digit)
            return lexNumber(flags);
        ++m_pos;
        return GmlTokenKind::Dot;
    default:
        // Other ASCII bytes go to the operator table. A byte of 0x80 or above starts a UTF-8
        // character, taken whole as Unknown.
        return c < 0x80 ? lexOperator(c) : lexUnknown();
    }
}

GmlTokenKind GmlLexer::lexNumber(quint8 &flags)
{
    auto digits = [this](bool hex) {
        const qsizetype from = m_pos;
        while (m_pos < m_size
            && (hex ? isHexDigit(uchar(m_text[m_pos])) : kCharClass[uchar(m_text[m_pos])] == Digit))
            ++m_pos;
        return m_pos > from;
    };
    const bool dollar = m_text[m_pos] == '$';
    // "0x" is a prefix only before a hex digit, so "0xg" gives the number "0", flagged as running
    // into a name, and then the name "xg". A lone "$" is flagged malformed.
    const bool zeroX = !dollar && m_text[m_pos] == '0' && m_pos + 2 < m_size
        && (m_text[m_pos + 1] | 0x20) == 'x' && isHexDigit(uchar(m_text[m_pos + 2]));
    if (dollar || zeroX) {
        m_pos += dollar ? 1 : 2;
        if (!digits(true))
            flags |= TokenMalformed;
    } else {
        digits(false);
        // Only one point is taken: "1.2.3" gives "1.2", then ".3".
        if (m_pos < m_size && m_text[m_pos] == '.') {
            ++m_pos;
            digits(false);
        }
    }
    if (m_pos < m_size && isLetter(uchar(m_text[m_pos])))
        flags |= TokenRunsIntoName;
    return GmlTokenKind::Number;
}

GmlTokenKind GmlLexer::lexString(char quote, quint8 &flags)
{
    // Strings have no escapes and may span lines; the first matching quote closes them. Without
    // one, the string runs to the end of the text.
    const void *close = std::memchr(m_text + m_pos + 1, quote, size_t(m_size - m_pos - 1));
    if (close) {
        m_pos = static_cast<const char *>(close) - m_text + 1;
    } else {
        m_pos = m_size;
        flags |= TokenUnterminated;
    }
    return GmlTokenKind::String;
}

GmlTokenKind GmlLexer::lexSlash(quint8 &flags)
{
    const char next = m_pos + 1 < m_size ? m_text[m_pos + 1] : '\0';
    if (next == '/') {
        // Stops before the newline, so skipBlanks sees it and marks the next token as a line
        // start.
        const void *lineEnd = std::memchr(m_text + m_pos, '\n', size_t(m_size - m_pos));
        m_pos = lineEnd ? static_cast<const char *>(lineEnd) - m_text : m_size;
        return GmlTokenKind::LineComment;
    }
    if (next == '*') {
        const char *p = m_text + m_pos + 2;
        const char *end = m_text + m_size;
        while (p < end) {
            p = static_cast<const char *>(std::memchr(p, '*', size_t(end - p)));
            if (!p || p + 1 >= end)
                break;
            if (p[1] == '/') {
                m_pos = p + 2 - m_text;
                return GmlTokenKind::BlockComment;
            }
            ++p;
        }
        m_pos = m_size;
        flags |= TokenUnterminated;
        return GmlTokenKind::BlockComment;
    }
    ++m_pos;
    if (m_pos < m_size && m_text[m_pos] == '=') {
        ++m_pos;
        return GmlTokenKind::SlashAssign;
    }
    return GmlTokenKind::Slash;
}

GmlTokenKind GmlLexer::lexBracket()
{
    ++m_pos;
    const char next = m_pos < m_size ? m_text[m_pos] : '\0';
    GmlTokenKind kind = GmlTokenKind::LeftBracket;
    // The accessor character joins the bracket, so "[?" is one MapAccessor token of two bytes.
    switch (next) {
    case '|':
        kind = GmlTokenKind::ListAccessor;
        break;
    case '?':
        kind = GmlTokenKind::MapAccessor;
        break;
    case '#':
        kind = GmlTokenKind::GridAccessor;
        break;
    case '@':
        kind = GmlTokenKind::ArrayAccessor;
        break;
    default:
        return kind;
    }
    ++m_pos;
    return kind;
}

GmlTokenKind GmlLexer::lexHash()
{
    constexpr qsizetype length = 7; // "#define"
    // "#define" counts only at the start of a line and as a whole word. "#defined" yields a
    // one-byte Unknown followed by the name "defined".
    if (m_atLineStart && m_pos + length <= m_size
        && std::memcmp(m_text + m_pos, "#define", length) == 0
        && (m_pos + length == m_size || !isNameChar(uchar(m_text[m_pos + length])))) {
        m_pos += length;
        return GmlTokenKind::Define;
    }
    ++m_pos;
    return GmlTokenKind::Unknown;
}

GmlTokenKind GmlLexer::lexOperator(uchar c)
{
    const OperatorForms &f = kOperatorForms[c];
    if (f.single == GmlTokenKind::Unknown)
        return lexUnknown();
    ++m_pos;
    const char next = m_pos < m_size ? m_text[m_pos] : '\0';
    if (c == '<' && next == '>') {
        ++m_pos;
        return GmlTokenKind::NotEqual;
    }
    // The "=" form wins over the doubled one, and each step adds one byte only, so "<<=" gives
    // ShiftLeft then Assign.
    if (next == '=' && f.withEqual != GmlTokenKind::Unknown) {
        ++m_pos;
        return f.withEqual;
    }
    if (uchar(next) == c && f.doubled != GmlTokenKind::Unknown) {
        ++m_pos;
        return f.doubled;
    }
    return f.single;
}

GmlTokenKind GmlLexer::lexUnknown()
{
    // One whole UTF-8 character.
    ++m_pos;
    // Continuation bytes have the bit pattern 10xxxxxx; the loop stops at the first other byte or
    // at the end of the text.
    while (m_pos < m_size && (uchar(m_text[m_pos]) & 0xC0) == 0x80)
        ++m_pos;
    return GmlTokenKind::Unknown;
}

} // namespace zarvane
