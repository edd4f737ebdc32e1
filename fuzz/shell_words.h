#pragma once
// How a POSIX shell reads a line of typed text as words, for text that is meant to hold nothing
// but words: blanks (space, tab, newline) separate words; single quotes keep everything up to the
// next single quote; a backslash outside quotes keeps the next unit (a backslash-newline joins
// lines); double quotes keep everything but the expansions, a backslash in them escaping only
// $ ` " \ and newline. Anything that would make the shell do more than read words (an operator,
// a redirection, an expansion, a pattern, a comment, a tilde, a history reference or a group) is
// refused, as is an unterminated quote or a trailing backslash, so that "accepted" means the
// shell sees exactly these words and nothing else. Units from U+0080 on are ordinary characters.

#include <string>
#include <vector>

namespace vorn {

inline bool shellWords(const std::u16string& text, std::vector<std::u16string>& words)
{
    words.clear();
    std::u16string word;
    bool inWord = false;
    auto isBlank = [](char16_t u) { return u == u' ' || u == u'\t' || u == u'\n'; };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isBlank(u)) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        const bool atStart = !inWord;
        switch (u) {
        case u'\'': {
            size_t end = text.find(u'\'', i + 1);
            if (end == std::u16string::npos)
                return false;
            word.append(text, i + 1, end - i - 1);
            i = end;
            inWord = true;
            break;
        }
        case u'\\':
            if (i + 1 >= text.size())
                return false;
            ++i;
            if (text[i] != u'\n') {
                word.push_back(text[i]);
                inWord = true;
            }
            break;
        case u'"': {
            size_t j = i + 1;
            for (;; ++j) {
                if (j >= text.size())
                    return false;
                const char16_t v = text[j];
                if (v == u'"')
                    break;
                if (v == u'$' || v == u'`')
                    return false;
                if (v == u'\\' && j + 1 < text.size()) {
                    const char16_t next = text[j + 1];
                    if (next == u'$' || next == u'`' || next == u'"' || next == u'\\' || next == u'\n') {
                        if (next != u'\n')
                            word.push_back(next);
                        ++j;
                        continue;
                    }
                }
                word.push_back(v);
            }
            i = j;
            inWord = true;
            break;
        }
        // Operators and redirections; expansions; patterns; bash's history, brace and
        // coprocess forms and the old Bourne shell's pipe; an assignment's or a comment's sign
        // where it would count, and the tilde at a word's start.
        case u'|':
        case u'&':
        case u';':
        case u'<':
        case u'>':
        case u'(':
        case u')':
        case u'$':
        case u'`':
        case u'*':
        case u'?':
        case u'[':
        case u'!':
        case u'{':
        case u'}':
        case u'^':
            return false;
        case u'#':
        case u'~':
        case u'=':
            if (atStart || u == u'=')
                return false;
            word.push_back(u);
            inWord = true;
            break;
        default:
            // Other controls are left to the caller, which knows how its text reaches the shell.
            word.push_back(u);
            inWord = true;
            break;
        }
    }
    if (inWord)
        words.push_back(word);
    return true;
}

} // namespace vorn
