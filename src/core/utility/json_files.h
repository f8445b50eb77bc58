/*
 * Turns JSON text into records and back, taking the text from a file or from a bundled text asset.
 * FromJson also gets the path of its source.
 */
#pragma once

#include <string>

#include "core/utility/text_asset.h"
#include "engine/assets/bundle.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace ribbon {

// Records in files and in the resources.
class JSON {
 public:
  template <class T>
  static T FromFile(const std::string& path) {
    return FromJson<T>(ReadFile(path), path);
  }

  template <class T>
  static T FromTextAsset(const std::string& name, const std::string& folder = {}) {
    // Checked before joining, since an empty name with a folder would otherwise ask for the folder
    // itself.
    if (name.empty()) throw ArgumentError("name");
    const std::string path = folder.empty() ? name : JoinPath(folder, name);
    const auto asset = Resources().Load<TextAsset>(path);
    if (!asset) throw NullReferenceError("there is no text asset " + path);
    return FromJson<T>(asset->text, path);
  }

  template <class T>
  static void ToFile(const std::string& path, const T& content, bool beautify = false) {
    WriteFile(path, ToJson(content, beautify));
  }
};

}  // namespace ribbon
