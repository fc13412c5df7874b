import { HttpClient } from '@angular/common/http';
import { inject, Injectable } from '@angular/core';
import { map, Observable } from 'rxjs';

import { AppConfigService } from '../../config/app-config.service';
import { pathSegment } from '../../data/cloud/cloud-endpoints';
import { WITH_IDENTITY } from '../../data/cloud/identity-marker';
import { ResultPageAnswer } from './result-page-state';

/** The cloud service's requests for result pages. */
@Injectable({ providedIn: 'root' })
export class ResultPageBackend {
  private readonly http = inject(HttpClient);
  private readonly config = inject(AppConfigService);

  checkSlug(slug: string): Observable<boolean> {
    return this.http
      .get<{ exists: boolean }>(`${this.sportBase()}/result/page/${pathSegment(slug)}/exists`)
      .pipe(map((answer) => answer.exists === true));
  }

  createResultPage(userId: string, slug: string, name: string): Observable<ResultPageAnswer> {
    return this.http.post<ResultPageAnswer>(this.pagePath(userId), { slug, name }, { headers: WITH_IDENTITY });
  }

  fetchResultPageForUser(userId: string): Observable<ResultPageAnswer> {
    return this.http.get<ResultPageAnswer>(this.pagePath(userId), { headers: WITH_IDENTITY });
  }

  updateResultPage(userId: string, name: string): Observable<ResultPageAnswer> {
    return this.http.put<ResultPageAnswer>(this.pagePath(userId), { name }, { headers: WITH_IDENTITY });
  }

  uploadResultPageHeaderImage(userId: string, themeId: string, file: Blob): Observable<ResultPageAnswer> {
    const form = new FormData();
    form.append('file', file);
    return this.http.post<ResultPageAnswer>(this.imagePath(userId, themeId), form, { headers: WITH_IDENTITY });
  }

  deleteResultPageHeaderImage(userId: string, themeId: string): Observable<ResultPageAnswer> {
    return this.http.delete<ResultPageAnswer>(this.imagePath(userId, themeId), { headers: WITH_IDENTITY });
  }

  private sportBase(): string {
    return `${this.config.getBackendUrl()}/${pathSegment(this.config.getSport())}`;
  }

  private pagePath(userId: string): string {
    return `${this.sportBase()}/user/${pathSegment(userId)}/result/page`;
  }

  private imagePath(userId: string, themeId: string): string {
    return `${this.pagePath(userId)}/theme/${pathSegment(themeId)}/image`;
  }
}
