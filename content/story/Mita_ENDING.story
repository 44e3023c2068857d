# Mita's ending: the run ends with Mita as the love interest. It plays for both routes, so
# the best friend does not speak in it. Short for now; OUTLINE.md has the plan.

[1.0]
next: 1.1
bg: Schoolyard
bgm: 8
id: Hari kelulusan [namasekolah]. Toga, bunga, dan orang tua yang menangis lebih keras dari anak-anaknya. Mita menemukanmu di tengah kerumunan, jadwal hidupnya tergenggam rapi di tangan.
en: Graduation day at [namasekolah]. Gowns, flowers, and parents crying louder than their children. Mita finds you in the crowd, her life plan neatly in her hand.
ko: [namasekolah]의 졸업식 날. 학사모와 꽃다발, 그리고 자식들보다 더 크게 우는 부모님들. 채빈이가 인파 속에서 너를 찾아낸다. 손에는 인생 계획표가 반듯하게 들려 있다.
>

[1.1]
next: 2.0
character: Mita
face: Happy
bg: Schoolyard
bgm: 8
id: Halaman pertama sudah selesai: lulus bersama. Halaman kedua: kuliah. Halaman ketiga... aku sengaja mengosongkannya. Kita isi berdua, ya?
en: Page one is done: graduate together. Page two: university. Page three... I left it blank on purpose. We fill it in together, okay?
ko: 첫 페이지는 끝났어. 같이 졸업하기. 두 번째 페이지는 대학. 세 번째 페이지는... 일부러 비워 뒀어. 우리 둘이 채우자.
> mod+2
  id: Isi bersama Mita
  en: Fill it in with Mita
  ko: 채빈이와 함께 채운다
> mod+1
  id: Tersenyum dan mengangguk
  en: Smile and nod
  ko: 미소 지으며 고개를 끄덕인다

[2.0]
bg: Schoolyard
bgm: 8
cg: Ending
id: Tiga tahun di [namasekolah] berakhir di sini. Tapi cerita kalian berdua... baru saja dimulai.
en: Three years at [namasekolah] end here. But the story of you two... has only just begun.
ko: [namasekolah]에서의 3년은 여기서 끝난다. 하지만 너희 둘의 이야기는... 이제 막 시작됐다.
>
