# make run: build and start the composition window on the current X display.
# make test: build and run every test (add SANITIZE=1 for the sanitizer build).
# make bench: the delivery and the interactive benchmark, each printing its table.
# All of them install the Debian packages that are missing first; DEPS=0 skips that.
# A test that fails is run once more, and fails the suite if it fails again: the end-to-end
# tests drive real window managers on a shared machine, where a moment's load can make one
# miss its time; the output keeps both runs.

SANITIZE ?= 0
BUILD ?= $(if $(filter 1,$(SANITIZE)),build-sanitize,build)
JOBS ?= $(shell nproc)

.PHONY: run build test package bench

build:
	@scripts/install-deps.sh build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/quorvel

test:
	@scripts/install-deps.sh test
	@$(MAKE) --no-print-directory build BUILD=$(BUILD) SANITIZE=$(SANITIZE)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --repeat until-pass:2

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	@scripts/install-deps.sh bench
	bench/delivery
	bench/interactive
