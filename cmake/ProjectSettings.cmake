# Every target links quorble_settings: language level, warnings and Qt hygiene in one place.
add_library(quorble_settings INTERFACE)
target_compile_features(quorble_settings INTERFACE cxx_std_20)
target_compile_options(quorble_settings INTERFACE
    -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
target_compile_definitions(quorble_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)
if(QUORBLE_WERROR)
    target_compile_options(quorble_settings INTERFACE -Werror)
    target_compile_definitions(quorble_settings INTERFACE _GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
endif()
if(QUORBLE_SANITIZE)
    target_compile_options(quorble_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(quorble_settings INTERFACE -fsanitize=address,undefined)
endif()
if(QUORBLE_FUZZ)
    # Coverage for libFuzzer in every library; the fuzz executables add the fuzzer's main.
    target_compile_options(quorble_settings INTERFACE
        -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
    target_link_options(quorble_settings INTERFACE -fsanitize=address,undefined)
endif()
