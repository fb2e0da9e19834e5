<version>
VrTest: Auto=1 OverwriteMode=-1 Extra=0 Reinit=0 GUI=0 ListOnly=0 IO=0

Project                                    nrm typ bgn blk vld knp svp mat prf str stt stp stg  bg  bc  mul norm   mech bet  stl  jxq  kpv  hout brpl ribc bvsp brnd stbt intg raat bgen hwiz watr trdr brpoud vspnew
-------------------------------------------------------------------
vrtest_fileexception.lmw                  Er is een 'fatal' exception geconstateerd, (type 'CFileException', omschrijving 'Fout bij bestand vrtest_fileexception.lmw').
vrtest_floatdividebyzero.lmw              Er is een 'fatal' exception geconstateerd, (type 'MATH exception', omschrijving 'except code=3221225614 (c000008e) file=vexotest.cpp line=301').
vrtest_memoryexception.lmw                Er is een 'fatal' exception geconstateerd, (type 'CMemoryException', omschrijving 'Onvoldoende geheugen.').
-------------------------------------------------------------------
