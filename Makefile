# make run: set up what the program needs, build it alone and start it.  make test: set up
# everything, build and run every test, then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.  make package: the Debian packages, built from the release tarball
# (make dist) by dpkg-buildpackage.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
CLEAN_ROOT ?= $(BUILD)/clean-root
# The upstream version of the Debian changelog (a test keeps it at the project's version).
VERSION     = $(shell dpkg-parsechangelog -l debian/changelog -S Version | sed 's/-[^-]*$$//')
TARBALL     = $(BUILD)/quenlo-$(VERSION).tar.xz

.PHONY: all setup setup-run configure build build-asan run test test-plain test-asan bench fuzz dist \
        package package-check package-clean-root clean

all: build

setup:
	@scripts/setup test

setup-run:
	@scripts/setup run

configure: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DQUENLO_BENCH=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUENLO_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)

run: setup-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DQUENLO_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target quenlo
	@scripts/run $(BUILD)

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

test: test-plain test-asan

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done
	@bench/tools/quenlo-find-hyperfine.sh $(BUILD)
	@bench/server/serve-bench.sh $(BUILD)

# The release tarball, quenlo-<version>.tar.xz, of the files git tracks at HEAD.
dist: configure
	cmake --build $(BUILD) --target dist

# The binary packages without the tests (dpkg-buildpackage with them: see the README), in
# $(BUILD)/debian.
package: dist
	DEB_BUILD_OPTIONS="nocheck parallel=$(JOBS)" DEB_BUILD_PROFILES=nocheck \
	  scripts/debian-package $(TARBALL) $(BUILD)/debian -us -uc -b

# Two builds compared byte for byte, lintian -I --pedantic, the split and the hardening.
package-check: dist
	JOBS=$(JOBS) scripts/package-check $(TARBALL) $(BUILD)/package-check

# The build with the tests in a clean Debian 12 root, and the installs into clean roots (as root).
package-clean-root: dist
	scripts/debian-clean-root $(TARBALL) $(CLEAN_ROOT)

# Each fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600); says where findings go.
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DQUENLO_FUZZ=ON -DQUENLO_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_version_reader fuzz_form_parser fuzz_table fuzz_id \
	  fuzz_phone fuzz_batch fuzz_serve_request
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
