#pragma once
// A broken content rule: which file or entry, which rule, and what was found.
#include <string>

namespace lettrova::content {

/// One failed check; `rule` is a short stable name such as "grid-runs".
struct Issue {
  std::string where;
  std::string rule;
  std::string detail;
};

/// "where: rule: detail", the form the validator prints.
inline std::string FormatIssue(const Issue& issue) {
  return issue.where + ": " + issue.rule + ": " + issue.detail;
}

}  // namespace lettrova::content
