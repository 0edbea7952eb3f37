#pragma once
// The ad rules of a game for young children, checked when a network starts: child-directed
// treatment on (which also makes every request non-personalised, "npa", and caps the content
// rating at G), no app-open ads, and a real pause between full-screen ads. Each setting that
// breaks a rule is named in a warning line; the settings themselves are left as they are, so a
// test or a script may switch a format on on purpose.
#include <string>
#include <vector>

namespace Vantora {

class AdsManager;

std::vector<std::string> ChildrenAdPolicyWarnings(const AdsManager& ads);
// Writes each warning to the ad log (once per call).
void CheckChildrenAdPolicy(const AdsManager& ads);

}  // namespace Vantora
