#pragma once

#include <gtest/gtest.h>

#include "packer/base/json.h"
#include "packer/pack.h"

namespace packer {

// The least sources that pack without a complaint: the doll "ada", a downloaded pet, and what they need.
class SmallContent : public testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  void Write(const std::string& name, const std::string& text) const;
  // Replaces the first `from` in a source.
  void Edit(const std::string& name, const std::string& from, const std::string& to) const;
  Packed PackIt(const std::string& store = "PlayMarket") const;

 protected:
  Path folder_;
};

// The entries of a zip archive.
Entries Unzip(const std::string& bytes);

}  // namespace packer
