# cmake -DFILE=... -DHEADER=... -P Fingerprint.cmake: writes a header that changes whenever the file does.
file(SHA1 ${FILE} hash)
file(WRITE ${HEADER} "#define FINGERPRINT \"${hash}\"\n")
