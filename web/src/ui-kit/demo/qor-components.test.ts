import { TestBed } from '@angular/core/testing';
import { provideRouter, Router } from '@angular/router';
import { RouterTestingHarness } from '@angular/router/testing';
import { provideTranslateService } from '@ngx-translate/core';

import { appRoutes } from '../../app/app.routes';

describe('the demo page', () => {
  it('opens at "/qor-components" without a guard and prints the chosen card', async () => {
    TestBed.configureTestingModule({ providers: [provideRouter(appRoutes), provideTranslateService()] });
    const route = appRoutes.find((candidate) => candidate.path === 'qor-components');
    expect(route?.canActivate ?? route?.canMatch).toBeUndefined();

    const harness = await RouterTestingHarness.create();
    await harness.navigateByUrl('/qor-components');
    const page = harness.routeNativeElement!;
    expect(page.tagName).toBe('ZV-QOR-COMPONENTS');
    expect(page.querySelectorAll('qor-decision-select-item')).toHaveLength(2);

    page.querySelectorAll<HTMLElement>('.card')[1].click();
    await harness.fixture.whenStable();
    expect(page.querySelector('.chosen')?.textContent).toBe('Chosen: second');
    expect(TestBed.inject(Router).url).toBe('/qor-components');
  });
});
