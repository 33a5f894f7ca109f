DAW=1
destination=192.168.1.20 extra
portD=3819
track=12
