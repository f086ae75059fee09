#pragma once
// The language of the texts a program shows. Plain C++: the model's tables, the screen saver and
// the report tool choose their texts by it as well as the main program.

namespace cv {

enum class TLanguage { English, Russian };

} // namespace cv
