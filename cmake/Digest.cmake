# cmake -DMODULE=FILE -P Digest.cmake writes FILE.digest, which the module loader checks.
file(SHA256 ${MODULE} digest)
file(WRITE ${MODULE}.digest "${digest}\n")
