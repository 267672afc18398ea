# The two commands of the README:
#   make run    builds, prepares Wine and the simulated units, starts Quillan
#   make test   installs what it needs, builds, runs every test layer
# Both install their own packages (Debian 12, as root or with sudo).

JOBS       ?= $(shell nproc)
WIN_BUILD  := build/win
NAT_BUILD  := build/native
FUZZ_SECONDS ?= 30

.PHONY: all deps build native test run dist clean

all: build

deps:
	@scripts/setup-deps.sh

$(WIN_BUILD)/build.ninja: | deps
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw32.cmake -DCMAKE_INSTALL_PREFIX=$(CURDIR)/dist

$(NAT_BUILD)/build.ninja: | deps
	cmake -S . -B $(NAT_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/native-clang.cmake -DFUZZ_SECONDS=$(FUZZ_SECONDS)

# The Windows deliverables, installed into dist/ (what a user copies to a PC).
build: deps $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) -j $(JOBS)
	cmake --install $(WIN_BUILD) --strip >/dev/null
	@scripts/check-dist dist

# Sanitizer tests, fuzzers and the device simulators.
native: deps $(NAT_BUILD)/build.ninja
	cmake --build $(NAT_BUILD) -j $(JOBS)

test: build native
	@scripts/test-all.sh $(WIN_BUILD) $(NAT_BUILD) $(JOBS)

run: build native
	@scripts/run-quillan

clean:
	rm -rf build dist
