// Names for the runs of a parameterized test: gtest takes only letters, digits and underscores,
// so the dashes of language codes ("zh-CN") and picture names ("overview-tier1") read as
// underscores.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace testsupport {

inline std::string TestName(std::string text) {
    std::replace(text.begin(), text.end(), '-', '_');
    return text;
}

// A run named after its text parameter (a language code).
inline std::string TestNameOf(const testing::TestParamInfo<std::string>& info) {
    return TestName(info.param);
}

}  // namespace testsupport
