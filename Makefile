# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
ARGS ?=
# Paths relative to the checkout, so every clone shares the compiler cache.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: setup run test bench tsan fuzz fuzz-run coverage clean

setup:
	@scripts/setup

# `make run` builds Release without debug information; BUILD_TYPE=Debug (or
# RelWithDebInfo) builds that kind into build/<type> instead.
BUILD_TYPE ?= Release
RUN_DIR := build/$(shell echo $(BUILD_TYPE) | tr A-Z a-z)

run: setup
	cmake -S . -B $(RUN_DIR) $(GEN) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DHALL_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)
	$(RUN_DIR)/hallclient $(ARGS)

test: setup
	scripts/check-layers
	cmake -S . -B build/test $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" \
	  -DHALL_SANITIZE=ON -DHALL_WERROR=ON
	cmake --build build/test -j $(JOBS)
	ctest --test-dir build/test -j $(JOBS) --output-on-failure --timeout 300

bench: setup
	cmake -S . -B build/bench $(GEN) -DCMAKE_BUILD_TYPE=Release -DHALL_TESTS=OFF -DHALL_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	@rm -f build/bench/results.log
	@# A benchmark that fails is named in the table (no RESULT line last) and
	@# fails the target after the others have run.
	@failed=""; for b in build/bench/bench_*; do \
	  echo "== $$b" | tee -a build/bench/results.log; \
	  $$b $(ARGS) > build/bench/last.log 2>&1; rc=$$?; cat build/bench/last.log; cat build/bench/last.log >> build/bench/results.log; \
	  test $$rc -eq 0 || failed="$$failed $$b"; \
	done; \
	bench/results.py build/bench/results.log || true; \
	if [ -n "$$failed" ]; then echo "failed:$$failed"; exit 1; fi

# Threaded tests under ThreadSanitizer; TSAN_TESTS picks them by ctest name regex.
TSAN_TESTS ?= .
tsan: setup
	cmake -S . -B build/tsan $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DHALL_TSAN=ON
	cmake --build build/tsan -j $(JOBS)
	TSAN_OPTIONS="halt_on_error=1" ctest --test-dir build/tsan -j $(JOBS) --output-on-failure -R '$(TSAN_TESTS)'

# Long fuzzing runs with libFuzzer: make fuzz, then build/fuzz/fuzz_<name> fuzz/corpus/<name>
fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B build/fuzz $(GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
	  -DHALL_SANITIZE=ON -DHALL_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_all

# Every fuzz target for FUZZ_SECONDS on a copy of its corpus; crashing inputs are
# kept in build/fuzz/fuzz-run/<name>/crashes and fail the run.
FUZZ_SECONDS ?= 60
fuzz-run: fuzz
	fuzz/run-all build/fuzz fuzz/corpus $(FUZZ_SECONDS)

# The client built with gcc's --coverage (no tests, no sanitizers), the default
# main run (ARGS passes options), then the share of lines it ran per folder and in
# total; per-file figures in build/coverage/coverage-files.txt. The target fails
# when the run failed, after printing the shares. Its objects skip the compiler
# cache: cached coverage objects came back with empty notes or notes of another
# compile, and their lines counted as never run.
coverage: setup
	cmake -S . -B build/coverage $(GEN) -DCMAKE_BUILD_TYPE=Coverage -DHALL_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS_COVERAGE="-O0 --coverage" -DCMAKE_C_FLAGS_COVERAGE="-O0 --coverage" \
	  -DCMAKE_EXE_LINKER_FLAGS_COVERAGE="--coverage"
	CCACHE_DISABLE=1 cmake --build build/coverage -j $(JOBS) --target hallclient
	find build/coverage -name '*.gcda' -delete
	build/coverage/hallclient $(ARGS); rc=$$?; scripts/coverage-report build/coverage && exit $$rc

clean:
	rm -rf build
