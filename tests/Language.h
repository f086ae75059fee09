#pragma once
// The tests' tables name the language as the English box and the "English" key hold it: checked
// or not.

#include "model/Language.h"

inline cv::TLanguage LanguageOf(bool inEnglish) {
    return inEnglish ? cv::TLanguage::English : cv::TLanguage::Russian;
}

inline bool IsEnglish(cv::TLanguage language) {
    return language == cv::TLanguage::English;
}
