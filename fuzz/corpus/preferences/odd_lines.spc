==DAW= 0
portD=70000
portD=0080
destination=
unknown=1
