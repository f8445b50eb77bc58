#pragma once

#include <string>

#include "content/web/web_types.h"

// What play takes from each kind of download: the asset of the bundle's own name, of the kind that play asks
// for, and whatever else of the bundle play takes by name. Checked as a download arrives, a bundle that play
// could not use is refused once, rather than kept and then dropped at every start. Each check throws
// `FormatError`.
namespace ribbon::ExpectedAssets {

// A template whose root carries the doll of that part: "mainmenu", "skinningcare" or "dressup"; for the last
// two, with all that her screen takes of her.
BundleCheck DollPart(const std::string& part, std::string name);
BundleCheck Background(std::string name);
BundleCheck Particle(std::string name);
BundleCheck Category(std::string name);
BundleCheck Pet(std::string name);

}  // namespace ribbon::ExpectedAssets
