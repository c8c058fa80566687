<script>
(function(){
	var qb_Start = %QB_START%;
	var qb_DoOnce = %QB_DOONCE%;
	var qb_DoPulse = %QB_DOPULSE%;
	var qb_PulseDelay = %QB_PULSEDELAY%;
	var qb_Messages = [%QB_MESSAGES%];
	var qb_RedirectUrl = '%QB_REDIRECTURL%';
//?snd	var qb_SoundTotal = %QB_SOUNDTOTAL%;
//?snd	var qb_SoundPulseDelay = %QB_SOUNDPULSEDELAY%;
//?snd	var qb_SoundVolume = %QB_SOUNDVOLUME%;
//?snd	var qb_SoundFile = '%QB_SOUNDFILE%';
//?stop	var qb_StopAfter = %QB_STOPAFTER%;
//?lang	var qb_Langs = [%QB_LANGS%];
//?lang	(function(){
//?lang		var l = [], p, i, j, k;
//?lang		try {
//?lang			l = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
//?lang		} catch (e) {}
//?lang		for (p = 0; p < 2; p++){
//?lang			for (i = 0; i < l.length; i++){
//?lang				k = String(l[i] || '').toLowerCase();
//?lang				for (j = 0; j < qb_Langs.length; j += 2){
//?lang					if (p ? k.split('-')[0] == qb_Langs[j].split('-')[0] : k == qb_Langs[j]){
//?lang						qb_Messages[0] = qb_Langs[j + 1];
//?lang						return;
//?lang					}
//?lang				}
//?lang			}
//?lang		}
//?lang	})();
//?wb	var qb_Welcome = '%QB_WELCOME%', qb_WelcomeMs = %QB_WELCOMEMS%, qb_Greet = false;
//?tt	var qb_Texts = qb_Messages.slice();
//?ev	var qb_Away = 0;
//?days	var qb_OnceDays = %QB_ONCEDAYS%;
	var qb_PageTitle = '', qb_Shown = null, qb_Seen = null, qb_Run = false, qb_On = false, qb_Gone = false, qb_Cnt = 0, qb_Id = 0, qb_T = 0;
//?alerted	var qb_Alerted = false;
//?rm	var qb_Calm = false;
//?snd	var qb_Played = 0, qb_Sound = document.createElement('audio');
//?snd	qb_Sound.setAttribute('src', qb_SoundFile);
//?badge	var qb_Icons = null, qb_Badge = null;
	function qb_Title(v){
		if (v !== qb_Shown){
			qb_Shown = v;
			document.title = v;
			qb_Seen = document.title;
		}
	}
	function qb_Own(){
		if (document.title !== qb_Seen) qb_PageTitle = qb_Shown = qb_Seen = document.title;
	}
	function qb_Tick(){
		qb_Id = 0;
		qb_Own();
//?clock		var t = Date.now() - qb_T;
//?!clock		var t = qb_T;
		var a = t - qb_Start, next = -a, k, m, v;
		if (a >= 0){
//?tt			for (k = 0; k < qb_Texts.length; k++) qb_Messages[k] = qb_Texts[k].split('{title}').join(qb_PageTitle);
			if (!qb_On){
				qb_On = true;
				qb_Cnt++;
//?keep				qb_Note();
//?ev				qb_Tell('alert', true);
//?alerted				qb_Alerted = true;
//?rm				qb_Calm = !!(window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches);
//?badge				qb_Mark(true);
			}
//?stop			if (t >= qb_StopAfter){
//?stop				qb_Title(qb_Messages[0]);
//?stop				return;
//?stop			}
			k = Math.floor(a / qb_PulseDelay);
			m = qb_Messages[(qb_DoPulse ? k >> 1 : k) % qb_Messages.length];
			v = (qb_DoPulse && !(k & 1)) ? qb_PageTitle : m;
			next = (qb_DoPulse || qb_Messages.length > 1) ? (k + 1) * qb_PulseDelay - a : Infinity;
//?rm			if (qb_Calm){
//?rm				v = qb_Messages[0];
//?rm				next = Infinity;
//?rm			}
//?snd			var j = Math.floor(a / qb_SoundPulseDelay), q;
//?snd			if (qb_SoundTotal > 0 && j > qb_SoundTotal) j = qb_SoundTotal;
//?snd			if (j > qb_Played){
//?snd				qb_Played = j;
//?snd				qb_Play();
//?snd			}
//?snd			if (qb_SoundTotal == 0 || j < qb_SoundTotal) next = Math.min(next, (j + 1) * qb_SoundPulseDelay - a);
//?snd			q = a - j * qb_SoundPulseDelay;
//?snd,rm			if (!qb_Calm)
//?snd			if (j > 0 && q < 2000){
//?snd				v = (Math.floor(q / 250) & 1) ? '...' : m;
//?snd				next = Math.min(next, 250 - q % 250);
//?snd			}
//?stop			next = Math.min(next, qb_StopAfter - t);
			qb_Title(v);
		}
		if (next < Infinity){
//?!clock			qb_T += next;
			qb_Id = setTimeout(qb_Tick, next);
		}
	}
//?click	var qb_Gestures = ['click', 'keydown', 'touchstart'];
//?click	function qb_Ready(){
//?click		var i, p;
//?click		for (i = 0; i < 3; i++) document.removeEventListener(qb_Gestures[i], qb_Ready, true);
//?click		try {
//?click			qb_Sound.muted = true;
//?click			p = qb_Sound.play();
//?click			if (p && typeof p.then === 'function') p.then(qb_Quiet, qb_Quiet);
//?click			else qb_Quiet();
//?click		} catch (e) {
//?click			qb_Quiet();
//?click		}
//?click	}
//?click	function qb_Quiet(){
//?click		try {
//?click			qb_Sound.pause();
//?click			qb_Sound.currentTime = 0;
//?click		} catch (e) {}
//?click		qb_Sound.muted = false;
//?click	}
//?click	for (var qb_G = 0; qb_G < 3; qb_G++) document.addEventListener(qb_Gestures[qb_G], qb_Ready, true);
//?snd	function qb_Play(){
//?snd		qb_Sound.volume = qb_SoundVolume / 10;
//?snd		var p = qb_Sound.play();
//?snd		if (p && typeof p.catch === 'function') p.catch(function(){});
//?snd	}
//?badge	function qb_Mark(on){
//?badge		var i, l, all, b, c, x, img, dot;
//?badge		if (on){
//?badge			all = document.querySelectorAll('link[rel~="icon" i]');
//?badge			qb_Icons = [];
//?badge			for (i = 0; i < all.length; i++){
//?badge				l = all[i];
//?badge				qb_Icons.push([l, l.parentNode, l.nextSibling]);
//?badge				l.parentNode.removeChild(l);
//?badge			}
//?badge			b = qb_Badge = document.createElement('link');
//?badge			b.rel = 'icon';
//?badge			c = document.createElement('canvas');
//?badge			c.width = c.height = 32;
//?badge			x = c.getContext('2d');
//?badge			dot = function(){
//?badge				x.fillStyle = '#e0245e';
//?badge				x.beginPath();
//?badge				x.arc(23, 9, 9, 0, 7);
//?badge				x.fill();
//?badge				try { b.href = c.toDataURL(); } catch (e) {}
//?badge			};
//?badge			dot();
//?badge			(document.head || document.documentElement).appendChild(b);
//?badge			img = new Image();
//?badge			img.crossOrigin = 'anonymous';
//?badge			img.onload = function(){
//?badge				if (qb_Badge !== b) return;
//?badge				x.clearRect(0, 0, 32, 32);
//?badge				x.drawImage(img, 0, 0, 32, 32);
//?badge				dot();
//?badge			};
//?badge			img.src = all.length ? all[all.length - 1].href : '/favicon.ico';
//?badge		} else if (qb_Icons){
//?badge			if (qb_Badge.parentNode) qb_Badge.parentNode.removeChild(qb_Badge);
//?badge			for (i = qb_Icons.length - 1; i >= 0; i--){
//?badge				l = qb_Icons[i];
//?badge				if (l[2] && l[2].parentNode === l[1]) l[1].insertBefore(l[0], l[2]);
//?badge				else l[1].appendChild(l[0]);
//?badge			}
//?badge			qb_Icons = qb_Badge = null;
//?badge		}
//?badge	}
//?ev	function qb_Tell(n, on){
//?ev		var s = Math.round((Date.now() - qb_Away) / 1000), l;
//?ev		try {
//?ev			window.dispatchEvent(new CustomEvent('quorble:' + n, {detail: {alerted: on, awaySeconds: s}}));
//?ev		} catch (e) {}
//?ev		try {
//?ev			l = window.dataLayer;
//?ev			if (Array.isArray(l)) l.push(n == 'alert' ? {event: 'quorble_alert'} : {event: 'quorble_return', quorble_alerted: on, quorble_away_s: s});
//?ev		} catch (e) {}
//?ev	}
//?wb	function qb_Greeted(){
//?wb		if (qb_Greet){
//?wb			qb_Greet = false;
//?wb			clearTimeout(qb_Id);
//?wb			qb_Id = 0;
//?wb			qb_Own();
//?wb			qb_Title(qb_PageTitle);
//?wb		}
//?wb	}
//?keep	function qb_Store(){
//?sess		return window.sessionStorage;
//?days		return window.localStorage;
//?keep	}
//?keep	function qb_Done(){
//?keep		try {
//?keep			var v = qb_Store().getItem('__quorble_once');
//?sess			return v !== null;
//?days			return v !== null && Date.now() - v >= 0 && Date.now() - v < qb_OnceDays * 86400000;
//?keep		} catch (e) {
//?keep			return false;
//?keep		}
//?keep	}
//?keep	function qb_Note(){
//?keep		try {
//?keep			qb_Store().setItem('__quorble_once', String(Date.now()));
//?keep		} catch (e) {}
//?keep	}
	function qb_Hide(){
//?wb		qb_Greeted();
		if (qb_Run || qb_Gone || (qb_DoOnce == 1 && qb_Cnt > 0)) return;
//?keep		if (qb_Done()) return;
		qb_Run = true;
		qb_On = false;
		qb_PageTitle = qb_Shown = qb_Seen = document.title;
//?ev		qb_Away = Date.now();
//?clock		qb_T = Date.now();
//?!clock		qb_T = 0;
//?snd		qb_Played = 0;
		qb_Tick();
	}
	function qb_Back(leaving){
		clearTimeout(qb_Id);
		qb_Id = 0;
//?wb		qb_Greeted();
		if (qb_Run){
			qb_Run = false;
			qb_Own();
			qb_Title(qb_PageTitle);
//?badge			qb_Mark(false);
//?ev			if (!leaving) qb_Tell('return', qb_On);
//?wb			if (!leaving && qb_On && qb_RedirectUrl == ''){
//?wb,!tt				qb_Title(qb_Welcome);
//?wb,tt				qb_Title(qb_Welcome.split('{title}').join(qb_PageTitle));
//?wb				qb_Greet = true;
//?wb				qb_Id = setTimeout(qb_Greeted, qb_WelcomeMs);
//?wb			}
		}
//?alerted		if (!leaving && qb_Alerted && qb_RedirectUrl != '') window.location.href = qb_RedirectUrl;
//?alerted		qb_Alerted = false;
//?!alerted		if (!leaving && qb_RedirectUrl != '') window.location.href = qb_RedirectUrl;
	}
	document.addEventListener('visibilitychange', function(){
		if (qb_Gone) return;
		if (document.hidden) qb_Hide();
		else qb_Back(false);
	}, false);
	window.addEventListener('pagehide', function(){
		qb_Back(true);
		qb_Gone = true;
	}, false);
	window.addEventListener('pageshow', function(e){
		if (!e.persisted) return;
		qb_Gone = false;
		qb_Cnt = 0;
		if (document.hidden) qb_Hide();
	}, false);
})();
</script>
