<version>
VrTest: Auto=1 OverwriteMode=-1 Extra=0 Reinit=0 GUI=0 ListOnly=0 IO=0

Project                                    nrm typ bgn blk vld knp svp mat prf str stt stp stg  bg  bc  mul norm   mech bet  stl  jxq  kpv  hout brpl ribc bvsp brnd stbt intg raat bgen hwiz watr trdr brpoud vspnew
-------------------------------------------------------------------
a_project_name_of_forty_five_characters_    0   1   0   1   2   0   0   1   1   3   2   3  -1   1   1   0   0      -          1                                                                                
kapot.lmw                                 ongeldig bestandstype 
twee_velden.lmw                             0   1   0   1   2   0   0   1   1   3   2   3  -1   1   1   0   0      -          1                                                                                
voorbeeld.lmw                               2   1   0   4   1   9   0   1   1   6   1   6  -1   2   0   0   0  EC NL          1                                                                                
-------------------------------------------------------------------
