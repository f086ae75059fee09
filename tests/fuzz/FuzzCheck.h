#pragma once
// What the fuzz targets share: the input seen as bytes or as fields, and the check of a promise
// that the code under test makes. Plain C++, so that the corpus replay builds with any compiler.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The entry that libFuzzer calls, and the replay with each corpus file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace cv::fuzz {

// A promise of the code under test that this input breaks: the process aborts, so that libFuzzer
// keeps the input as a finding and the corpus replay fails on it.
inline void Expect(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input cut at each NUL byte: the arguments of a command line, the parts of a call.
inline std::vector<std::string> Fields(std::string_view bytes) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t end = bytes.find('\0');
        fields.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            return fields;
        bytes.remove_prefix(end + 1);
    }
}

} // namespace cv::fuzz
