# The two commands of a fresh machine: `make run` (install, build, play) and
# `make test` (install, build, test). PRESET=debug or PRESET=asan pick another build.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
ARGS ?=

# The browser version: `make web` builds it into $(WEB_BUILD_DIR)/web, `make serve-web`
# serves it on 127.0.0.1, `make test-web` runs the engine's tests in its runtime (node)
# and plays the page in headless Chromium.
WEB_BUILD_DIR ?= build/wasm
WEB_PORT ?= 8080

# `make install` puts the game under $(PREFIX) (below $(DESTDIR) when given, for staging);
# `make package` builds the Debian package into $(BUILD_DIR).
PREFIX ?= /usr/local
DESTDIR ?=

# The fuzz targets (fuzz/README.md): `make fuzz` builds them with clang and runs each for
# FUZZ_SECONDS, side by side. `make test` never needs clang; it replays their corpora.
FUZZ_SECONDS ?= 60

.PHONY: all setup configure build run test bench clean web serve-web test-web install package fuzz

all: build

setup:
	@bash scripts/setup

configure: setup
	@cmake --preset $(PRESET) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display available; play headless instead: $(BUILD_DIR)/stackora --headless --autoplay --frames 1200 --screenshot shot.png"; \
	  exit 1; \
	fi
	@$(BUILD_DIR)/stackora $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

web:
	@bash scripts/build-web $(WEB_BUILD_DIR)

serve-web: web
	@node web/serve.mjs $(WEB_BUILD_DIR)/web --port $(WEB_PORT)

test-web:
	@bash scripts/build-web $(WEB_BUILD_DIR) engine_tests date_tests
	@cd $(WEB_BUILD_DIR) && ctest --output-on-failure
	@STACKORA_WEB_DIR=$(WEB_BUILD_DIR)/web node --test web/test/browser-test.mjs

fuzz:
	@bash scripts/fuzz $(FUZZ_SECONDS)

clean:
	@rm -rf build
