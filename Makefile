# The two commands: `make demo` renders the demo clip through every place; `make test` builds and
# runs the tests. Each installs what it needs on a fresh Debian 12 machine first.
#
#   make build            everything in Release into build/ (plug-ins, Standalone, renderer, tests)
#   make install          the VST3 and LV2 bundles into ~/.vst3 and ~/.lv2
#   make test CONFIG=Debug | CONFIG=Asan     the same tests in a Debug or sanitizer build
#   make bench            the engine benchmarks (Release)

CONFIG ?= Release
JOBS ?= $(shell nproc)
DEMO_DIR ?= build/demo

ifeq ($(CONFIG),Release)
  BUILD_DIR := build
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Release
else ifeq ($(CONFIG),Debug)
  BUILD_DIR := build/debug
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug
else ifeq ($(CONFIG),Asan)
  BUILD_DIR := build/asan
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBELA_SANITIZE=ON
else
  $(error CONFIG must be Release, Debug or Asan)
endif

.PHONY: demo test build install bench deps configure clean

deps:
	@scripts/install-deps.sh build
	@scripts/fetch-juce.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

demo: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-render
	$(BUILD_DIR)/orbela-render --all $(DEMO_DIR)

test: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-tests orbela-render
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

install: build
	mkdir -p $(HOME)/.vst3 $(HOME)/.lv2
	rm -rf $(HOME)/.vst3/ORBELA.vst3 $(HOME)/.lv2/ORBELA.lv2
	cp -r $(BUILD_DIR)/ORBELA_artefacts/$(CONFIG)/VST3/ORBELA.vst3 $(HOME)/.vst3/
	cp -r $(BUILD_DIR)/ORBELA_artefacts/$(CONFIG)/LV2/ORBELA.lv2 $(HOME)/.lv2/

bench: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orbela-bench
	$(BUILD_DIR)/bench/orbela-bench

clean:
	rm -rf build
