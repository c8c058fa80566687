<script>
(function(){
	var qb_Start = %QB_START%;
	var qb_DoOnce = %QB_DOONCE%;
	var qb_DoPulse = %QB_DOPULSE%;
	var qb_PulseDelay = %QB_PULSEDELAY%;
	var qb_DoSound = %QB_DOSOUND%;
	var qb_SoundTotal = %QB_SOUNDTOTAL%;
	var qb_SoundPulseDelay = %QB_SOUNDPULSEDELAY%;
	var qb_SoundVolume = %QB_SOUNDVOLUME%;
	var qb_Message = '%QB_MESSAGE%';
	var qb_RedirectUrl = '%QB_REDIRECTURL%';
	var qb_SoundFile = '%QB_SOUNDFILE%';
        var isPaused = false;
	var qb_PageTitle = document.title;
	var qb_Cnt = 0;
	var qb_PulseId = 0;
	var qb_SoundPulseId = 0;
	var qb_SoundCnt = 0;
	var qb_StartId = 0;
	var qb_DotsId = 0;
	var qb_QuickId = 0;
	if (qb_DoSound == 1){
		var qb_SoundElement = document.createElement('audio');
		qb_SoundElement.setAttribute('src', qb_SoundFile);
	}
	var hidden, visibilityChange;
	if (typeof document.hidden !== "undefined") {
		hidden = "hidden";
		visibilityChange = "visibilitychange";
	} else if (typeof document.mozHidden !== "undefined") {
		hidden = "mozHidden";
		visibilityChange = "mozvisibilitychange";
	} else if (typeof document.msHidden !== "undefined") {
		hidden = "msHidden";
		visibilityChange = "msvisibilitychange";
	} else if (typeof document.webkitHidden !== "undefined") {
		hidden = "webkitHidden";
		visibilityChange = "webkitvisibilitychange";
	}
	if (typeof document.addEventListener !== "undefined" && typeof hidden !== "undefined") {
		document.addEventListener(visibilityChange, handleVisibilityChange, false);
	}
	function handleVisibilityChange() {
		if (document[hidden]) {
			if (qb_PageTitle == '') qb_PageTitle = document.title;
			if ((qb_DoOnce == 0)|((qb_DoOnce == 1)&&(qb_Cnt == 0))){
				qb_StartId = setTimeout( function(){
					if (qb_DoPulse == 1){
						qb_PulseId = setInterval( function(){
							if(!isPaused) {
								if (document.title == qb_PageTitle){
									document.title = qb_Message;
								}else{
									document.title = qb_PageTitle;
								}
							}
						}, qb_PulseDelay);
					}else{
						document.title = qb_Message;
					}
					if (qb_DoSound == 1){
						qb_SoundPulseId = setInterval( function(){
							if(!isPaused) doSound();
						}, qb_SoundPulseDelay);
					}
					qb_Cnt = qb_Cnt + 1;
				 },qb_Start);
			}
		} else {
			clearTimeout(qb_StartId);
			clearTimeout(qb_DotsId);
			clearTimeout(qb_QuickId);
			isPaused = false;
			qb_SoundCnt = 0;
			if (qb_PulseId > 0) clearTimeout(qb_PulseId);
			if (qb_SoundPulseId > 0) clearTimeout(qb_SoundPulseId);
			document.title = qb_PageTitle;
			if (qb_RedirectUrl != ''){
				window.document.location = qb_RedirectUrl;
			}
		}
	}
	function doSound(){
		qb_SoundElement.volume = qb_SoundVolume / 10;
		var qb_Play = qb_SoundElement.play();
		if (qb_Play && typeof qb_Play.catch === 'function') qb_Play.catch(function(){});
		qb_SoundCnt = qb_SoundCnt + 1;
		if ((qb_SoundTotal > 0)&&(qb_SoundCnt >= qb_SoundTotal)){
			clearTimeout(qb_SoundPulseId);
		}
		isPaused = true;
		QuickPulsate(4,250);
	}
	function QuickPulsate(count,interval){
		if (count == 0){
			isPaused = false;
			return;
		}
		document.title = qb_Message;
		qb_DotsId = setTimeout(function(){document.title = '...';}, interval);
		qb_QuickId = setTimeout(function(){QuickPulsate(count - 1, interval)}, interval * 2);
	}
})();
</script>
