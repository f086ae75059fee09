# The two commands: `make run` starts the program, `make test` runs every test.
# Each installs what is missing, configures and builds what it needs first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build run test test-windows qt-windows-kit build-windows-qt test-windows-qt package package-windows bench fuzz clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

# The Linux tests, then the Windows ones.
test: build
	ctest --preset $(PRESET)
	$(MAKE) --no-print-directory test-windows

# The Qt-free programs built for 64-bit Windows with MinGW-w64 in build/windows and their tests run
# under Wine (a prefix of the build's own, a virtual display); without Wine this fails.
test-windows: deps
	cmake --preset windows
	cmake --build --preset windows
	ctest --preset windows

# The Debian package build/$(PRESET)/chronovital_<version>_<arch>.deb, made from the install rules.
package: configure
	cmake --build --preset $(PRESET) --target package

# The main program for Windows: the Qt kit for Windows (built once per machine into
# ~/.cache/lumivara by scripts/qt-windows-kit: about half an hour on two cores), the windows-qt
# preset in build/windows-qt, and its tests under Wine.
qt-windows-kit: deps
	bash scripts/qt-windows-kit

build-windows-qt: qt-windows-kit
	cmake --preset windows-qt
	cmake --build --preset windows-qt

test-windows-qt: build-windows-qt
	ctest --preset windows-qt

# The Windows installer build/windows-qt/Lumivara-<version>-setup.exe (NSIS) and the portable zip
# build/windows-qt/chronovital-<version>-windows-x64.zip, both of the installed folder.
package-windows: build-windows-qt
	cmake --build --preset windows-qt --target package-windows

# Only the program and what a run needs beside it (the database, the help).
run: configure
	cmake --build --preset $(PRESET) --target Chronovital
	bash scripts/run $(BUILD_DIR)

# The benchmarks are built only here, never by make test or make run.
bench: configure
	cmake --build --preset $(PRESET) --target benchmarks
	bash scripts/bench $(BUILD_DIR)

# The fuzz targets (tests/fuzz), built with clang and libFuzzer in build/fuzz, each run for
# FUZZ_SECONDS seconds; make test only replays their corpora.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	bash scripts/fuzz build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
