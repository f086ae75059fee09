# The two commands: `make run` starts the program, `make test` runs every test.
# Each installs what is missing, configures and builds first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	bash scripts/run $(BUILD_DIR)

bench: build
	bash scripts/bench $(BUILD_DIR)

clean:
	rm -rf build
