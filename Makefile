# make run: without a display, say so at once; else install what is missing, build the program
#           only, start it on an example system.
# make test: install what is missing, build the program and the tests, run every test.
# make bench: build and run the benchmarks of bench/.
BUILD ?= build
PACKAGES = g++ cmake ninja-build qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev \
           libbenchmark-dev xvfb xauth fonts-dejavu-core qt6-translations-l10n
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
EJEMPLO ?= examples/calefactor.QOR

.PHONY: all deps configure build program run test bench clean vista deps-vista

all: build

# Only packages that are not fully installed are asked for; apt-get runs at most once.
deps:
	@missing=""; for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' \
	        || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	    if ! command -v apt-get >/dev/null; then \
	        echo "Faltan paquetes:$$missing (instálelos con el gestor de paquetes del sistema)"; \
	        exit 1; fi; \
	    echo "Instalando:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

program: configure
	cmake --build $(BUILD) -j $(JOBS) --target qor

# The display is checked before anything is installed or built: without one there is nothing
# to show, and the answer comes at once.
ifeq ($(strip $(DISPLAY)$(WAYLAND_DISPLAY)),)
run:
	@if command -v xvfb-run >/dev/null; then \
	    echo "No hay pantalla: ejecute 'xvfb-run -a make run' (no muestra nada; el programa sigue hasta que se cierre o se pulse Ctrl+C)."; \
	else \
	    echo "No hay pantalla: ejecute 'make deps' (instala xvfb-run) y después 'xvfb-run -a make run'."; \
	fi; exit 1
else
run: program
	./$(BUILD)/qor $(wildcard $(EJEMPLO))
endif

# make vista: the program as a user sees it, on a virtual screen with a window manager, for
# looking at screenshots on a machine without a display. TAMANO is the screen, ESCALA the
# scale factor, PANTALLA the X display; `DISPLAY=:99 import -window root captura.png` takes a
# screenshot while it runs, and closing the program (or Ctrl+C) ends the screen.
VISTA_PACKAGES = xvfb openbox imagemagick xdotool
TAMANO ?= 1024x700
ESCALA ?= 1
PANTALLA ?= :99
deps-vista:
	@$(MAKE) --no-print-directory deps PACKAGES="$(VISTA_PACKAGES)"

vista: deps-vista program
	@Xvfb $(PANTALLA) -screen 0 $(TAMANO)x24 -nolisten tcp & xpid=$$!; sleep 1; \
	DISPLAY=$(PANTALLA) openbox & wpid=$$!; sleep 1; \
	echo "Pantalla $(PANTALLA) de $(TAMANO) al $(ESCALA): DISPLAY=$(PANTALLA) import -window root captura.png"; \
	DISPLAY=$(PANTALLA) QT_SCALE_FACTOR=$(ESCALA) ./$(BUILD)/qor $(wildcard $(EJEMPLO)); \
	kill $$wpid $$xpid 2>/dev/null; true

test: configure
	cmake --build $(BUILD) -j $(JOBS) --target test_programs
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target bench_programs
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf $(BUILD)

# make fuzz: the libFuzzer target over the check run of system files, built with clang apart
# from the program and run for a bounded time (FUZZ_SECONDS); not part of the tests or CI.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 600
.PHONY: fuzz
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz necesita clang++ (apt-get install clang)"; exit 1; }
	@[ -f $(FUZZ_BUILD)/build.ninja ] || cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/analisis_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -timeout=10 \
	    -dict=fuzz/qor.dict $(FUZZ_BUILD)/corpus examples

# make sanitize: both test programs built with AddressSanitizer and UndefinedBehaviorSanitizer
# in their own build folder and run whole (undefined behaviour stops the run, leaks are
# reported, none suppressed). Not part of make test.
SAN_BUILD ?= build-sanitize
SAN_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer
SAN_ENV = QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
.PHONY: sanitize
sanitize: deps
	@[ -f $(SAN_BUILD)/build.ninja ] || cmake -S . -B $(SAN_BUILD) -G Ninja \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQOR_BUILD_BENCH=OFF \
	    -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)"
	cmake --build $(SAN_BUILD) -j $(JOBS) --target core_tests ui_tests
	$(SAN_ENV) ./$(SAN_BUILD)/tests/core_tests --gtest_brief=1
	$(SAN_ENV) ./$(SAN_BUILD)/tests/ui_tests --gtest_brief=1
