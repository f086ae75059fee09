// Writes the model's cosine tables as C++ source: WriteCosineTables <file>. The build runs it on
// the system the programs are built for (under Wine for Windows), so that the tables hold what
// that system's maths library gives.
//
// Each value is written as hexadecimal literals of its significand, which every compiler reads back
// exactly, whatever the C library's printf makes of long double.

#include "model/CosineTables.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>

namespace {

using cv::detail::MinuteTable;

// value as a sum of hexadecimal literals of 64 bits of its significand each (one for the 64-bit
// significand of x87's extended precision).
void WriteValue(std::ostream& out, long double value) {
    if (value == 0) {
        out << "0.0L";
        return;
    }
    int exponent = 0;
    long double rest = std::frexp(std::fabs(value), &exponent);
    out << (value < 0 ? "-(" : "(");
    for (int shift = 64; rest != 0; shift += 64) {
        rest = std::ldexp(rest, 64);
        const auto chunk = static_cast<std::uint64_t>(rest);
        rest -= static_cast<long double>(chunk);
        out << (shift > 64 ? " + 0x" : "0x") << std::hex << chunk << std::dec << 'p' << exponent - shift << 'L';
    }
    out << ')';
}

void WriteTable(std::ostream& out, const MinuteTable& table) {
    out << "    {{\n";
    for (const auto& row : table) {
        out << "        {{";
        for (std::size_t m = 0; m < row.size(); ++m) {
            out << (m % 4 == 0 ? "\n            " : " ");
            WriteValue(out, row[m]);
            out << ',';
        }
        out << "\n        }},\n";
    }
    out << "    }},\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: WriteCosineTables <file>\n";
        return 2;
    }
    auto activity = std::make_unique<MinuteTable>();
    auto points = std::make_unique<MinuteTable>();
    for (int i = 0; i < cv::MeridianCount; ++i)
        for (int m = 0; m < cv::MinutesPerDay; ++m) {
            (*activity)[i][m] = cv::detail::ActivityCosine(i, m);
            (*points)[i][m] = cv::detail::PointsCosinePlusOne(i, m);
        }

    std::ofstream out(argv[1], std::ios::binary);
    out << "// Written by the build (model/WriteCosineTables.cpp); do not edit.\n"
           "#include \"model/CosineTables.h\"\n\n"
           "namespace cv::detail {\n\n"
           "const TCosineTables CosineTables{\n";
    WriteTable(out, *activity);
    WriteTable(out, *points);
    out << "    " << (cv::detail::FallsAfterEveryPeak(*activity) ? "true" : "false") << ",\n};\n\n"
        << "} // namespace cv::detail\n";
    out.close();
    if (!out) {
        std::cerr << "WriteCosineTables: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
