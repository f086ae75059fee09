#pragma once
// "Chronovital --help": the options and where the program finds its files, for a user or a
// packager who wants to know which copy of the database an installed program reads.

namespace cv {

// True when the command line asks for the usage text.
bool AskedForUsage(int argc, char** argv);
// Prints the usage text to standard output; the exit code.
int PrintUsage(int& argc, char** argv);

} // namespace cv
