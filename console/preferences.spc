DAW=0
destination=127.0.0.1
portD=3819
track=0
