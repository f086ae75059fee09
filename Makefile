# The two commands: `make run` starts the program, `make test` runs every test.
# Each installs what is missing, configures and builds what it needs first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build run test test-windows package package-windows bench fuzz clean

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

# The Windows zip build/windows/chronovital-<version>-windows-x64.zip: the screen saver, the report
# tool, the help and how to install the saver, from the cross build.
package-windows: deps
	cmake --preset windows
	cmake --build --preset windows --target package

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
