set(KORVATH_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Without Qt's keyword macros, "slots" and "emit" stay usable as names, here and in other libraries' headers.
add_compile_definitions(QT_NO_KEYWORDS)

if(KORVATH_SANITIZERS)
    add_compile_options(-fsanitize=${KORVATH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KORVATH_SANITIZERS})
    # Clang 14's check of indirect calls cannot compile a coroutine that is instrumented for the fuzzer.
    if(KORVATH_FUZZ)
        add_compile_options(-fno-sanitize=function)
    endif()
endif()
