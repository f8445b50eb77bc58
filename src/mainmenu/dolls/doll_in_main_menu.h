#pragma once

#include "mainmenu/dolls/carousel_doll.h"

namespace engine {
class SkeletonAnimation;
}

namespace ribbon {

struct NameWithLanguage {
  SystemLanguage language = SystemLanguage::English;
  std::string name;

  void DeclareFields(Fields& fields);
};

// A doll on the carousel. She breathes and blinks only while she can be seen.
//
// Fields: skeletonAnimation, nameOnOtherLanguages.
class DollInMainMenu : public CarouselDoll {
 public:
  static constexpr char idleAnim[] = "idle";

  std::string CurrentName() const override { return _currentName; }
  // Without a name in that language, logs an error and takes her first name.
  void SetLocalizationName(SystemLanguage language) override;
  void EnableDisableAnim() override;

  void DeclareFields(Fields& fields) override;

 protected:
  void Start() override;

 private:
  Ref<SkeletonAnimation> skeletonAnimation;
  std::vector<NameWithLanguage> nameOnOtherLanguages;
  std::string _currentName;
  bool _isAnimateNow = false;
};

}  // namespace ribbon
