#pragma once
// A registry key of one test's own under HKEY_CURRENT_USER, removed with its values at the end.

#include "platform/win32/Registry.h"

#include <string>

namespace cv::test {

class TTestKey {
public:
    explicit TTestKey(const std::wstring& name)
        : Subkey(L"SOFTWARE\\LumivaraTests\\" + name + L"-" + std::to_wstring(GetCurrentProcessId())) {
        platform::win32::DeleteRegistryTree(HKEY_CURRENT_USER, Subkey);
    }
    TTestKey(const TTestKey&) = delete;
    TTestKey& operator=(const TTestKey&) = delete;
    ~TTestKey() { platform::win32::DeleteRegistryTree(HKEY_CURRENT_USER, Subkey); }

    platform::win32::TRegistryKey Open() const {
        return platform::win32::TRegistryKey::Create(HKEY_CURRENT_USER, Subkey);
    }

    const std::wstring Subkey;
};

} // namespace cv::test
