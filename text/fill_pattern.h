// FillPattern: a text made from a whole pattern with numbered placeholders
// ("Every %1 weeks on %2"), so that a translation can put the parts in its
// own order. Every layer that builds words from patterns (the reminder
// texts, a rule in words) fills them here. A pure function: safe on any
// thread.
#ifndef MINDWICK_TEXT_FILL_PATTERN_H_
#define MINDWICK_TEXT_FILL_PATTERN_H_

#include <initializer_list>
#include <string>

namespace mindwick {

// The pattern with %1..%9 replaced by the arguments in order ("%%" is a
// percent sign); a placeholder without an argument becomes empty.
std::string FillPattern(const std::string& pattern, std::initializer_list<std::string> args);

}  // namespace mindwick

#endif  // MINDWICK_TEXT_FILL_PATTERN_H_
