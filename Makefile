# Front door of the project: every command installs what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run screenshot screenshot-dark screenshot-window screenshot-small screenshot-map screenshot-map-irish package clean sanitize fuzz bench bench-build bench-startup

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The UI tests need a real X server: scripts/with-xvfb starts a private one.
test: build
	scripts/with-xvfb 1920x1080x24 ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Only the window and the libraries it links (and the grids it reads), not
# the test suites: `make test` builds those.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zoridivod
	$(BUILD)/bin/zoridivod

# The started window under a private Xvfb, saved as $(BUILD)/screenshot.png.
screenshot: build
	scripts/with-xvfb 1920x1080x24 $(BUILD)/bin/zoridivod-screenshot $(BUILD)/screenshot.png
	@echo "wrote $(BUILD)/screenshot.png"

# The same on a dark desktop palette, with a few fields typed into.
screenshot-dark: build
	scripts/with-xvfb 1920x1080x24 $(BUILD)/bin/zoridivod-screenshot --dark \
		$(BUILD)/screenshot-dark.png LaMin 30 LaSec 26 NGRletin TQ NGRein 30034 NGRnin 80403
	@echo "wrote $(BUILD)/screenshot-dark.png"

# The window after typing a WGS84 position (London) and a grid reference
# (Ben Nevis), as docs/screenshots/window.png shows it.
screenshot-window: build
	scripts/with-xvfb 1920x1080x24 $(BUILD)/bin/zoridivod-screenshot \
		$(BUILD)/screenshot-window.png $(MAP_TYPING)
	@echo "wrote $(BUILD)/screenshot-window.png"

# At twice the scale on a 1280 x 1024 screen: the whole screen, to show where
# the window lands.
screenshot-small: build
	scripts/with-xvfb 1280x1024x24 env QT_SCALE_FACTOR=2 \
		$(BUILD)/bin/zoridivod-screenshot --screen $(BUILD)/screenshot-small.png
	@echo "wrote $(BUILD)/screenshot-small.png"

# The converter window and its map beside it, after typing a WGS84 position
# (London) and a grid reference (Ben Nevis, a 100 m square), on a light and
# on a dark desktop palette.
MAP_TYPING := Lat 51.5074 Lon -0.1278 NGRletin NN NGRein 166 NGRnin 712
screenshot-map: build
	scripts/with-xvfb 1920x1080x24 $(BUILD)/bin/zoridivod-screenshot --map \
		$(BUILD)/screenshot-map.png $(MAP_TYPING)
	scripts/with-xvfb 1920x1080x24 $(BUILD)/bin/zoridivod-screenshot --dark --map \
		$(BUILD)/screenshot-map-dark.png $(MAP_TYPING)
	@echo "wrote $(BUILD)/screenshot-map.png and $(BUILD)/screenshot-map-dark.png"

# The same on the Irish Grid: a position in Dublin and the reference of
# Belfast City Hall, a 100 m square.
MAP_TYPING_IRISH := grid irish Lat 53.3498 Lon -6.2603 NGRletin J NGRein 338 NGRnin 739
screenshot-map-irish: build
	scripts/with-xvfb 1920x1080x24 $(BUILD)/bin/zoridivod-screenshot --map \
		$(BUILD)/screenshot-map-irish.png $(MAP_TYPING_IRISH)
	@echo "wrote $(BUILD)/screenshot-map-irish.png"

# A .deb of the program with its desktop entry, icons and metainfo.
package: build
	cd $(BUILD) && cpack -G DEB

# Everything, the Qt window and its tests included (under a private Xvfb),
# with AddressSanitizer and UndefinedBehaviorSanitizer; any report fails the
# run. The leak suppressions name only leaks inside the system's libraries.
ASAN_BUILD ?= build-asan
SAN_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

sanitize: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZORIDIVOD_WITH_FUZZ=ON \
		-DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SAN_ENV) scripts/with-xvfb 1920x1080x24 \
		ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The libFuzzer targets under clang with ASan and UBSan, FUZZ_SECONDS each,
# in FUZZ_WORKERS processes each.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= 1
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all \
	-fno-omit-frame-pointer

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DZORIDIVOD_WITH_FUZZ=ON -DZORIDIVOD_WITH_UI=OFF \
		-DZORIDIVOD_WITH_TESTS=OFF -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_WORKERS)

# Benchmarks beside their references, one table of ratios at the end; then
# zoridivod-convert as a whole process beside PROJ's cs2cs.
BENCH_BUILD ?= build-bench
BENCH_ARGS ?=

bench-build: deps
	@cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZORIDIVOD_WITH_BENCH=ON -DZORIDIVOD_WITH_TESTS=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)

bench: bench-build
	$(BENCH_BUILD)/bin/zoridivod-bench $(BENCH_ARGS)
	bench/convert_bench.sh $(BENCH_BUILD)

# Start-up to the first exposed window and peak memory, program against an
# empty window with the same widgets, under a private Xvfb.
bench-startup: bench-build
	bench/startup.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD)
