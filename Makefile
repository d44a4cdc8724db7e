# The front door: `make`, `make play`, `make test`, `make bench`, `make soak`, `make fuzz`, `make lint` (and `make tidy`).
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
JOBS ?= $(shell nproc)
# The script workloads are counted in instructions first (tools/count_instructions.py), then every
# benchmark is timed. On a busy machine, `make bench BENCH_REPETITIONS=3` shows each benchmark's fastest of three runs.
BENCH_REPETITIONS ?= 1
# Seconds for each fuzz target of `make fuzz`.
FUZZ_SECONDS ?= 60
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: all release play test bench soak fuzz lint tidy packages

all: release

packages:
	@tools/install_packages.sh

release: packages
	cmake --preset release >/dev/null
	cmake --build --preset release --target qel_install -j $(JOBS)

play: release
	build/release/bin/Qel build/release/example/start.eve

test: packages
	cmake --preset debug >/dev/null
	cmake --build --preset debug --target qel_tests -j $(JOBS)
	ctest --preset debug -j $(JOBS)

bench: packages
	cmake --preset release >/dev/null
	cmake --build --preset release --target qel_benchmarks -j $(JOBS)
	@python3 tools/count_instructions.py build/release/bin/qel_script_workload; counts=$$?; \
	python3 tools/run_benchmarks.py build/release/bin/qel_benchmarks --repetitions $(BENCH_REPETITIONS); \
	times=$$?; test $$counts -eq 0 -a $$times -eq 0

soak: packages
	tools/soak.sh --long

# Every reader's fuzz target in a clang build of its own, a few at a time (FUZZ_JOBS); any finding fails.
fuzz: packages
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --target qel_fuzz -j $(JOBS)
	FUZZ_SECONDS=$(FUZZ_SECONDS) tools/fuzz.sh

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	@python3 tools/check_layers.py

# Without precompiled headers, which clang cannot read from g++. Any finding fails.
tidy: packages
	cmake --preset debug -B build/tidy -DQEL_PRECOMPILE=OFF >/dev/null
	git ls-files 'src/*.cpp' | xargs -P $(JOBS) -n 8 clang-tidy -p build/tidy --quiet --warnings-as-errors='*' \
		--extra-arg=-Wno-unknown-warning-option
